// The ruled selection: from a camera's capability data, the editor's current choices and the
// action that changed them, the corrected choices, one option set per configured stream,
// the camera-wide options and the stream numbers that may be chosen. Four stages: copy the
// choices and compute the options; update the fields that depend on the changed one; apply
// the stream rules; resolve conflicts (fix each conflicting field, at most three passes,
// then copy the trigger stream's settings to every stream).
Ext.namespace("ULVO.TQ.RB.CameraSelector");

(function () {
    var S = ULVO.TQ.RB.CameraSelector;
    var ACTION = ULVO.TQ.App.Camera.Def.Action;
    var BITRATE = ULVO.TQ.App.Camera.Def.BitrateCtrl;
    var STREAM = ULVO.TQ.CameraStream;

    Ext.apply(S, {
        UTILS: ULVO.TQ.RB.Utils,
        RULE: ULVO.TQ.RB.Rule,
        STM_NONE: -1,
        RULE_DISBALE_STM: "disable",
        RULE_CONSTRAINT_RESO: "reso",
        RULE_CONSTRAINT_FPS: "fps",
        RULE_CONSTRAINT_CBR: "cbr",
        RULE_SPLITER: "&&",
        CONFLICT_TYPE: { NONE: 0, STREAM_NO: 1, RESO: 2, FPS: 4, BITRATE_CONTROL: 8 },
        MAX_FIX_CONFLICT_COUNT: 3
    });

    // A plain copy of parameter data, so that the selection never shares objects with it.
    function Copy(value) {
        if (value === undefined) {
            return undefined;
        }
        return JSON.parse(JSON.stringify(value));
    }

    function CopyArray(list) {
        var copy = [];
        if (list instanceof Array) {
            for (var i = 0; i < list.length; ++i) {
                copy.push(list[i]);
            }
        }
        return copy;
    }

    S.Init = function (camCapData, trigStmNo) {
        S.camCapData = camCapData;
        S.camSelection = null;
        S.curSel = null;
        S.trigStmNo = trigStmNo;
        S.blDepend = false;
        S.blConflict = false;
        S.blAlert = false;
        S.blForceApply = false;
        S.curFixConflictCount = 0;
        S.stmConflictTypeList = [];
        S.stmTargetList = [STREAM.STM_REC, STREAM.STM_LIVE];
    };

    S.GetRuledSelections = function (camCap, params, action, trigStmNo) {
        S.Init(camCap.data, trigStmNo);
        S.InitCamSelection(params);
        S.UpdateDependentField(action);
        S.ApplyRule();
        if (S.blConflict) {
            S.FixConflict(S.GetTrigStmConfigIdx());
        }
        if (S.blConflict) {
            S.ApplyConflict(S.GetTrigStmConfigIdx());
        }
        S.camSelection.blAlert = S.blDepend || S.blAlert;
        S.camSelection.blForceApply = S.blForceApply;
        return S.camSelection;
    };

    // Set-up -----------------------------------------------------------------------------

    S.GetStmCurSelection = function (params) {
        var configs = [];
        var list = params.stmConfigList;
        if (list instanceof Array) {
            for (var i = 0; i < list.length; ++i) {
                configs.push(Copy(list[i]));
            }
        }
        return {
            stmAlloc: Copy(params.stmAlloc) || {},
            stmConfigList: configs,
            audioType: params.camAudioType,
            tvStd: params.camTvStandard,
            channel: params.camChannel,
            vdoType: params.camVideoType,
            fov: params.camFov,
            mountType: params.camMountType,
            firmware: params.camFirmware
        };
    };

    S.InitCamSelection = function (params) {
        S.curSel = S.GetStmCurSelection(params);
        S.camSelection = {
            curSel: S.curSel,
            stmOptList: [],
            availStmNoList: [],
            camOpt: {},
            blAlert: false,
            blForceApply: false
        };
        S.GetStmCapsList();
        S.camSelection.availStmNoList = S.UTILS.GetAvailStmNoList(S.camCapData, S.curSel);
        S.camSelection.camOpt = S.GetCamOpt();
    };

    S.GetStmCap = function (stmNo) {
        return S.UTILS.GetStmCap(S.camCapData, { stmNo: stmNo }, S.curSel);
    };

    // Every configuration's option set, from its own stream capability and choices.
    S.GetStmCapsList = function () {
        var configs = S.curSel.stmConfigList;
        S.camSelection.stmOptList = [];
        for (var i = 0; i < configs.length; ++i) {
            S.camSelection.stmOptList[i] = S.GetStmOpt(S.GetStmCap(configs[i].stmNo), S.curSel.vdoType,
                                                       configs[i].reso, configs[i].fps);
        }
    };

    S.GetCamOpt = function () {
        return {
            vdoTypeList: S.UTILS.GetVideoTypeList(S.curSel.channel, S.camCapData),
            adoTypeList: S.UTILS.GetAudioTypeList(S.curSel, S.camCapData),
            fovList: S.UTILS.GetAvailFovList(S.curSel, S.camCapData)
        };
    };

    S.GetStmOpt = function (stmCap, vt, reso, fps) {
        var U = S.UTILS;
        var cap = stmCap || {};
        return S.CopyStmOpt({
            resoList: U.GetResoListByStmCap(cap, vt) || [],
            fpsList: U.GetFpsListByStmCap(cap, vt, reso) || [],
            bitrateCtrlList: U.GetBitrateCtrlList(cap, vt),
            smartBitrateCtrlList: U.GetSmartBitrateCtrlList(cap, vt),
            vbrList: U.GetVbrQualList(cap, vt),
            cbrList: U.GetBitrateList(cap.cbrBitrateList, reso, fps, vt),
            cbrRangeList: U.GetBitrateList(cap.cbrRangeList, reso, fps, vt),
            avgBitrateRangeList: U.GetBitrateList(cap.avgBitrateRangeList, reso, fps, vt)
        });
    };

    // Fresh arrays: removing options never touches the capability data.
    S.CopyStmOpt = function (opt) {
        var resoList = [];
        var fpsList = [];
        for (var i = 0; i < opt.resoList.length; ++i) {
            resoList.push({ reso: opt.resoList[i] ? opt.resoList[i].reso : undefined });
        }
        for (var j = 0; j < opt.fpsList.length; ++j) {
            fpsList.push({ fps: opt.fpsList[j] ? opt.fpsList[j].fps : undefined });
        }
        return {
            resoList: resoList,
            fpsList: fpsList,
            bitrateCtrlList: CopyArray(opt.bitrateCtrlList),
            smartBitrateCtrlList: CopyArray(opt.smartBitrateCtrlList),
            vbrList: CopyArray(opt.vbrList),
            cbrList: CopyArray(opt.cbrList),
            cbrRangeList: CopyArray(opt.cbrRangeList),
            avgBitrateRangeList: CopyArray(opt.avgBitrateRangeList)
        };
    };

    S.RebuildStmOptList = function () {
        S.GetStmCapsList();
    };

    // Dependent fields -------------------------------------------------------------------

    S.UpdateDependentField = function (action) {
        switch (action) {
        case ACTION.SEL_MODEL:
        case ACTION.REMOTE_CAP:
        case ACTION.SEL_FIRMWARE:
            S.UpdateModelDependency();
            break;
        case ACTION.SEL_TV_STANDARD:
            S.UpdateTvStdDependency();
            break;
        case ACTION.SEL_VIDEO_TYPE:
        case ACTION.SEL_CHANNEL:
        case ACTION.SEL_MOUNT_TYPE:
            S.UpdateChnVdoMntTypeDependency();
            break;
        case ACTION.SEL_FOV:
            S.UpdateFovDependency();
            break;
        case ACTION.SEL_STREAM_NO:
            S.UpdateStmDependency();
            S.CheckDependency();
            break;
        case ACTION.SEL_RESOLUTION:
            S.UpdateResoDependency();
            S.CheckDependency();
            break;
        case ACTION.SEL_FPS:
            S.UpdateFpsDependency();
            S.CheckDependency();
            break;
        case ACTION.SEL_BITRATE_CTRL:
            S.UpdateBitrateCtrlDependency();
            S.CheckDependency();
            break;
        case ACTION.SEL_VBR:
        case ACTION.SEL_CBR:
            S.CheckDependency();
            break;
        default:
            break;
        }
    };

    S.CorrectVideoType = function () {
        var list = S.UTILS.GetVideoTypeList(S.curSel.channel, S.camCapData);
        if (list.length > 0 && list.indexOf(S.curSel.vdoType) === -1) {
            S.curSel.vdoType = list[0];
        }
    };

    S.GetCorrectDefFov = function () {
        var U = S.UTILS;
        return U.FixDefFovNoIfNotExist(U.GetAvailFovList(S.curSel, S.camCapData),
                                       U.GetDefFov(S.camCapData, S.curSel.vdoType));
    };

    // The steps of the defaults after a camera-wide change; each change runs some of them.
    function ResetChannel() {
        S.curSel.channel = S.UTILS.GetDefChannel(S.camCapData);
    }

    function ResetFovAudio() {
        S.curSel.fov = S.GetCorrectDefFov();
        S.curSel.audioType = S.UTILS.GetDefAudio(S.camCapData);
    }

    function ResetStreams() {
        S.camSelection.availStmNoList = S.UTILS.GetAvailStmNoList(S.camCapData, S.curSel);
        S.SetAllStmToDef();
    }

    S.UpdateModelDependency = function () {
        S.curSel.tvStd = S.camCapData.hasTvStd === true ? 1 : 0;
        ResetChannel();
        S.CorrectVideoType();
        ResetFovAudio();
        ResetStreams();
        S.camSelection.camOpt = S.GetCamOpt();
    };

    S.UpdateTvStdDependency = function () {
        ResetChannel();
        ResetFovAudio();
        ResetStreams();
    };

    S.UpdateChnVdoMntTypeDependency = function () {
        S.CorrectVideoType();
        ResetFovAudio();
        ResetStreams();
    };

    S.UpdateFovDependency = function () {
        ResetStreams();
    };

    S.GetCorrectDefStmNo = function (stmNo) {
        return S.UTILS.FixStmNoIfNotExist(S.camSelection.availStmNoList, stmNo);
    };

    S.SetAllStmToDef = function () {
        var configs = [];
        S.curSel.stmConfigList = configs;
        S.camSelection.stmOptList = [];
        for (var i = 0; i < S.stmTargetList.length; ++i) {
            var number = S.GetCorrectDefStmNo(S.UTILS.GetDefStreamNo(S.stmTargetList[i], S.camCapData,
                                                                     S.curSel.vdoType));
            var taken = false;
            for (var j = 0; j < configs.length; ++j) {
                if (configs[j].stmNo === number) {
                    taken = true;
                }
            }
            if (!taken) {
                configs.push({ stmNo: number });
                S.SetStmToDef(configs.length - 1);
            }
        }
        var alloc = S.curSel.stmAlloc;
        alloc.recStmNo = configs[0].stmNo;
        alloc.liveStmNo = configs.length > 1 ? configs[1].stmNo : configs[0].stmNo;
        alloc.mobileStmNo = alloc.liveStmNo;
    };

    S.SetStmConfigToDef = function (config, stmCap) {
        var U = S.UTILS;
        var vt = S.curSel.vdoType;
        config.reso = U.GetDefReso(stmCap, vt);
        config.fps = U.GetDefFpsByStmCap(stmCap, vt, config.reso);
        config.bitrateCtrl = U.GetDefBitrateCtrl(stmCap, vt);
        config.smartBitrateCtrl = U.GetDefSmartBitrateCtrl(stmCap, vt);
        if (config.bitrateCtrl === BITRATE.NONE) {
            config.bitrateCtrl = "";
        }
        if (config.bitrateCtrl === BITRATE.VBR) {
            config.vbr = U.GetDefVbrQual(stmCap, vt);
        } else if (config.bitrateCtrl === BITRATE.SMART) {
            config.vbr = U.GetDefVbrQual(stmCap, vt);
            config.cbr = U.GetValidCbrBitrate(stmCap, config.reso, config.fps, vt);
            config.avgBitrate = U.GetValidAvgBitrate(stmCap, config.reso, config.fps, vt);
        } else {
            config.cbr = U.GetValidCbrBitrate(stmCap, config.reso, config.fps, vt);
        }
    };

    S.SetStmToDef = function (index) {
        var config = S.curSel.stmConfigList[index];
        var stmCap = S.GetStmCap(config.stmNo);
        S.SetStmConfigToDef(config, stmCap);
        S.camSelection.stmOptList[index] = S.GetStmOpt(stmCap, S.curSel.vdoType, config.reso, config.fps);
    };

    S.GetTrigStmConfigIdx = function () {
        if (S.trigStmNo === undefined || S.trigStmNo === S.STM_NONE) {
            return -1;
        }
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            if (configs[i].stmNo === S.trigStmNo) {
                return i;
            }
        }
        return -1;
    };

    // The trigger's configuration; a per-stream change without one cannot be handled.
    function TriggerConfig() {
        var config = S.curSel.stmConfigList[S.GetTrigStmConfigIdx()];
        if (!config) {
            throw new Error("stream " + S.trigStmNo + " is not configured");
        }
        return config;
    }

    S.GetDepStmObj = function () {
        var config = TriggerConfig();
        return {
            stmNo: config.stmNo,
            stmCap: S.GetStmCap(config.stmNo),
            vdoType: S.curSel.vdoType,
            reso: config.reso,
            fps: config.fps,
            blVbr: config.bitrateCtrl === BITRATE.VBR
        };
    };

    S.HasDupStmNo = function (stmNo) {
        var alloc = S.curSel.stmAlloc;
        var count = 0;
        if (alloc.recStmNo === stmNo) {
            ++count;
        }
        if (alloc.liveStmNo === stmNo) {
            ++count;
        }
        if (S.camCapData.hasMobileStream === true && alloc.mobileStmNo === stmNo) {
            ++count;
        }
        return count > 1;
    };

    S.GetSelectedStmNoList = function () {
        return S.UTILS.GetUsedStmNoList(S.curSel);
    };

    S.UpdateStmDependency = function () {
        var dep = S.GetDepStmObj();
        if (!S.HasDupStmNo(dep.stmNo)) {
            S.SetStmToDef(S.GetTrigStmConfigIdx());
        }
    };

    S.SetDepStmFpsToDef = function (dep) {
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            if (configs[i].stmNo === dep.stmNo) {
                configs[i].fps = S.UTILS.GetDefFpsByStmCap(dep.stmCap, dep.vdoType, dep.reso);
            }
        }
    };

    S.SetDepStmVbrToDef = function (dep) {
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            if (configs[i].stmNo === dep.stmNo) {
                configs[i].vbr = S.UTILS.GetDefVbrQual(dep.stmCap, dep.vdoType);
            }
        }
    };

    S.SetDepStmCbrToDef = function (dep) {
        var U = S.UTILS;
        var vt = dep.vdoType;
        var cbr = U.GetValidCbrBitrate(dep.stmCap, dep.reso, dep.fps, vt);
        var avg = U.GetValidAvgBitrate(dep.stmCap, dep.reso, dep.fps, vt);
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            var config = configs[i];
            if (config.stmNo !== dep.stmNo) {
                continue;
            }
            config.cbr = cbr;
            config.avgBitrate = avg;
            var stmCap = S.GetStmCap(config.stmNo) || {};
            var opt = S.camSelection.stmOptList[i];
            opt.cbrRangeList = CopyArray(U.GetBitrateList(stmCap.cbrRangeList, config.reso, config.fps, vt));
            opt.cbrList = CopyArray(U.GetBitrateList(stmCap.cbrBitrateList, config.reso, config.fps, vt));
            opt.avgBitrateRangeList = CopyArray(U.GetBitrateList(stmCap.avgBitrateRangeList, config.reso, config.fps,
                                                                 vt));
        }
    };

    S.UpdateResoDependency = function () {
        S.SetDepStmFpsToDef(S.GetDepStmObj());
        S.RebuildStmOptList();
        S.UpdateFpsDependency();
    };

    S.UpdateFpsDependency = function () {
        var dep = S.GetDepStmObj();
        var config = TriggerConfig();
        if (!dep.blVbr && !S.UTILS.IsCbrBitrateValid(dep.stmCap, dep.reso, config.cbr, dep.fps, dep.vdoType)) {
            S.SetDepStmCbrToDef(dep);
        }
    };

    S.UpdateBitrateCtrlDependency = function () {
        var dep = S.GetDepStmObj();
        if (dep.blVbr) {
            S.SetDepStmVbrToDef(dep);
        } else {
            S.SetDepStmCbrToDef(dep);
        }
    };

    // Dependent streams follow the trigger in what the camera cannot set per stream; a
    // camera that sets nothing per stream for the video type keeps its streams apart.
    S.CheckDependency = function () {
        var U = S.UTILS;
        var configs = S.curSel.stmConfigList;
        if (!U.IsIndependent(S.camCapData, S.curSel) || configs.length <= 1) {
            return;
        }
        var vt = S.curSel.vdoType;
        var resoIndep = U.IsResoIndep(vt, S.camCapData);
        var fpsIndep = U.IsFpsIndep(vt, S.camCapData);
        var bitrateIndep = U.IsBitrateCtrlIndep(vt, S.camCapData);
        var trig = TriggerConfig();
        for (var i = 0; i < configs.length; ++i) {
            var config = configs[i];
            if (config.stmNo === trig.stmNo) {
                continue;
            }
            if (!resoIndep && config.reso !== trig.reso) {
                config.reso = trig.reso;
                S.camSelection.stmOptList[i] = S.GetStmOpt(S.GetStmCap(config.stmNo), vt, config.reso, config.fps);
                S.blDepend = true;
            }
            if (!fpsIndep && config.fps !== trig.fps) {
                config.fps = trig.fps;
                S.blDepend = true;
            }
            if (!bitrateIndep) {
                if (trig.bitrateCtrl === BITRATE.VBR) {
                    if (config.bitrateCtrl !== trig.bitrateCtrl || config.vbr !== trig.vbr) {
                        config.bitrateCtrl = trig.bitrateCtrl;
                        config.vbr = trig.vbr;
                        S.blDepend = true;
                    }
                } else if (config.bitrateCtrl !== trig.bitrateCtrl || config.cbr !== trig.cbr) {
                    config.bitrateCtrl = trig.bitrateCtrl;
                    config.cbr = trig.cbr;
                    S.blDepend = true;
                }
            }
        }
    };

    S.CopyStmConfig = function (trigIdx) {
        var configs = S.curSel.stmConfigList;
        var trig = configs[trigIdx];
        var keys = ["stmNo", "reso", "fps", "bitrateCtrl", "vbr", "cbr"];
        for (var i = 0; i < configs.length; ++i) {
            if (i === trigIdx) {
                continue;
            }
            for (var k = 0; k < keys.length; ++k) {
                configs[i][keys[k]] = trig[keys[k]];
            }
        }
    };

    // Rules -------------------------------------------------------------------------------

    S.StoreTargetRuleInfo = function (gathered, infos, ruleType) {
        for (var i = 0; i < infos.length; ++i) {
            var info = infos[i];
            if (info.streamNo !== S.STM_NONE && info.vt === S.curSel.vdoType) {
                info.ruleType = ruleType;
                gathered.push(info);
            }
        }
    };

    S.GetRuleInfoList = function () {
        var gathered = [];
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            var stmCap = S.GetStmCap(configs[i].stmNo);
            if (!stmCap || !stmCap.ruleInfoList) {
                continue;
            }
            var rules = stmCap.ruleInfoList;
            S.StoreTargetRuleInfo(gathered, rules.ruleResoInfoList, S.RULE_CONSTRAINT_RESO);
            S.StoreTargetRuleInfo(gathered, rules.ruleFpsInfoList, S.RULE_CONSTRAINT_FPS);
            S.StoreTargetRuleInfo(gathered, rules.ruleCbrInfoList, "cbrList");
        }
        return gathered;
    };

    S.GetExecutionList = function (infos) {
        var executions = [];
        for (var i = 0; i < infos.length; ++i) {
            var rules = infos[i].list;
            for (var j = 0; j < rules.length; ++j) {
                var out = {};
                S.RULE.ReplaceKeywordInRule(S.camCapData, rules[j], infos[i].streamNo, out, S.curSel);
                if (S.RULE.IsMeetConstraint(out.constraint)) {
                    executions.push({ stmNo: infos[i].streamNo, execution: out.execution });
                }
            }
        }
        return executions;
    };

    S.RemoveStreamNoFromList = function (stmNo) {
        var list = S.camSelection.availStmNoList;
        var index = list.indexOf(stmNo);
        if (index !== -1) {
            list.splice(index, 1);
        }
    };

    function AddOnce(list, value) {
        if (list.indexOf(value) === -1) {
            list.push(value);
        }
    }

    S.ExecRule = function (execution, opt, invalid) {
        var actions = String(execution).split(S.RULE_SPLITER);
        for (var i = 0; i < actions.length; ++i) {
            var action = actions[i];
            var k;
            if (action.indexOf(S.RULE_DISBALE_STM) !== -1) {
                var digits = /\d+/.exec(action);
                if (digits) {
                    S.RemoveStreamNoFromList(parseInt(digits[0], 10));
                }
            } else if (action.indexOf(S.RULE_CONSTRAINT_RESO) !== -1) {
                for (k = 0; k < opt.resoList.length; ++k) {
                    if (S.RULE.EvalRuleText(action, k, undefined, undefined) === false) {
                        AddOnce(invalid.reso, opt.resoList[k].reso);
                    }
                }
            } else if (action.indexOf(S.RULE_CONSTRAINT_FPS) !== -1) {
                for (k = 0; k < opt.fpsList.length; ++k) {
                    if (S.RULE.EvalRuleText(action, undefined, parseInt(opt.fpsList[k].fps, 10), undefined) === false) {
                        AddOnce(invalid.fps, opt.fpsList[k].fps);
                    }
                }
            } else if (action.indexOf(S.RULE_CONSTRAINT_CBR) !== -1) {
                for (k = 0; k < opt.cbrList.length; ++k) {
                    if (S.RULE.EvalRuleText(action, undefined, undefined, parseInt(opt.cbrList[k], 10)) === false) {
                        AddOnce(invalid.cbr, opt.cbrList[k]);
                    }
                }
            }
        }
    };

    S.RemoveInvalidStmOpt = function (opt, invalidReso, invalidFps, invalidCbr) {
        var i;
        var j;
        for (i = 0; i < invalidReso.length; ++i) {
            for (j = 0; j < opt.resoList.length; ++j) {
                if (opt.resoList[j].reso === invalidReso[i]) {
                    opt.resoList.splice(j, 1);
                    break;
                }
            }
        }
        for (i = 0; i < invalidFps.length; ++i) {
            for (j = 0; j < opt.fpsList.length; ++j) {
                if (opt.fpsList[j].fps === invalidFps[i]) {
                    opt.fpsList.splice(j, 1);
                    break;
                }
            }
        }
        for (i = 0; i < invalidCbr.length; ++i) {
            var index = opt.cbrList.indexOf(invalidCbr[i]);
            if (index !== -1) {
                opt.cbrList.splice(index, 1);
            }
        }
    };

    S.ApplyConstraint = function (executions) {
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            var invalid = { reso: [], fps: [], cbr: [] };
            var opt = S.camSelection.stmOptList[i];
            for (var j = 0; j < executions.length; ++j) {
                if (executions[j].stmNo === configs[i].stmNo) {
                    S.ExecRule(executions[j].execution, opt, invalid);
                }
            }
            S.RemoveInvalidStmOpt(opt, invalid.reso, invalid.fps, invalid.cbr);
        }
    };

    S.ApplyRule = function () {
        S.ApplyConstraint(S.GetExecutionList(S.GetRuleInfoList()));
        S.CheckConflict();
    };

    // Conflicts ---------------------------------------------------------------------------

    S.GetStmConflictType = function (index) {
        var U = S.UTILS;
        var T = S.CONFLICT_TYPE;
        var configs = S.curSel.stmConfigList;
        var config = configs[index];
        if (!U.HasAvailStm(S.camCapData, S.curSel)) {
            return T.NONE;
        }
        if (S.camSelection.availStmNoList.indexOf(config.stmNo) === -1) {
            return T.STREAM_NO;
        }
        var first = index;
        for (var i = 0; i < configs.length; ++i) {
            if (configs[i].stmNo === config.stmNo) {
                first = i;
                break;
            }
        }
        var opt = S.camSelection.stmOptList[first];
        var bits = T.NONE;
        if (!U.IsResoValid(opt.resoList, config.reso)) {
            bits |= T.RESO;
        }
        if (!U.IsFpsValid(opt.fpsList, config.fps)) {
            bits |= T.FPS;
        }
        if (!U.IsBitrateCtrlValid(opt.bitrateCtrlList, config.bitrateCtrl)) {
            bits |= T.BITRATE_CONTROL;
        }
        return bits;
    };

    S.CheckConflict = function () {
        S.blConflict = false;
        S.stmConflictTypeList = [];
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            var bits = S.GetStmConflictType(i);
            S.stmConflictTypeList[i] = bits;
            if (bits !== S.CONFLICT_TYPE.NONE) {
                S.blConflict = true;
            }
        }
    };

    S.HasDupStmConfig = function (stmNo) {
        var configs = S.curSel.stmConfigList;
        var count = 0;
        for (var i = 0; i < configs.length; ++i) {
            if (configs[i].stmNo === stmNo) {
                ++count;
            }
        }
        return count > 1;
    };

    S.FixStmNoConflict = function (index, trigIdx) {
        var avail = S.camSelection.availStmNoList;
        if (avail.length === 0) {
            return;
        }
        var config = S.curSel.stmConfigList[index];
        var trig = S.curSel.stmConfigList[trigIdx];
        var number = (trig && avail.indexOf(trig.stmNo) !== -1) ? trig.stmNo : avail[0];
        var old = config.stmNo;
        config.stmNo = number;
        var alloc = S.curSel.stmAlloc;
        var uses = ["recStmNo", "liveStmNo", "mobileStmNo"];
        for (var i = 0; i < uses.length; ++i) {
            if (alloc[uses[i]] === old) {
                alloc[uses[i]] = number;
            }
        }
    };

    S.FixResoConflict = function (config, opt) {
        if (opt.resoList.length > 0) {
            config.reso = opt.resoList[0].reso;
        }
    };

    S.FixFpsConflict = function (config, opt) {
        if (opt.fpsList.length > 0) {
            config.fps = opt.fpsList[opt.fpsList.length - 1].fps;
        }
    };

    S.FixBitrateCtrlConflict = function (config, opt) {
        if (opt.bitrateCtrlList.length > 0) {
            config.bitrateCtrl = opt.bitrateCtrlList[0];
        }
    };

    S.FixConflict = function (trigIdx) {
        var T = S.CONFLICT_TYPE;
        var U = S.UTILS;
        if (trigIdx < 0) {
            return;
        }
        ++S.curFixConflictCount;
        if (S.curFixConflictCount > S.MAX_FIX_CONFLICT_COUNT) {
            return;
        }
        var configs = S.curSel.stmConfigList;
        for (var i = 0; i < configs.length; ++i) {
            var bits = S.stmConflictTypeList[i];
            if (!bits) {
                continue;
            }
            var config = configs[i];
            var opt = S.camSelection.stmOptList[i];
            var vt = S.curSel.vdoType;
            if (bits & T.STREAM_NO) {
                S.FixStmNoConflict(i, trigIdx);
            }
            if (bits & T.RESO) {
                S.FixResoConflict(config, opt);
            }
            if (bits & T.FPS) {
                S.FixFpsConflict(config, opt);
            }
            if (bits & T.BITRATE_CONTROL) {
                S.FixBitrateCtrlConflict(config, opt);
            }
            var stmCap = S.GetStmCap(config.stmNo);
            if (config.bitrateCtrl === BITRATE.CBR &&
                !U.IsCbrBitrateValid(stmCap, config.reso, config.cbr, config.fps, vt)) {
                config.cbr = U.GetValidCbrBitrate(stmCap, config.reso, config.fps, vt);
            }
            S.blAlert = true;
            S.stmConflictTypeList[i] = T.NONE;
            if (S.HasDupStmConfig(config.stmNo)) {
                configs.splice(i, 1);
                S.camSelection.stmOptList.splice(i, 1);
                S.stmConflictTypeList.splice(i, 1);
            }
            S.RebuildStmOptList();
            S.camSelection.availStmNoList = U.GetAvailStmNoList(S.camCapData, S.curSel);
            S.ApplyRule();
            if (S.blConflict) {
                S.FixConflict(trigIdx);
            }
        }
    };

    S.ApplyConflict = function (trigIdx) {
        if (trigIdx < 0) {
            S.UpdateModelDependency();
            S.blForceApply = true;
            S.blAlert = true;
            return;
        }
        S.blAlert = true;
        S.CopyStmConfig(trigIdx);
        var configs = S.curSel.stmConfigList;
        var trig = configs[trigIdx];
        for (var i = 0; i < configs.length; ++i) {
            S.camSelection.stmOptList[i] = S.GetStmOpt(S.GetStmCap(trig.stmNo), S.curSel.vdoType, trig.reso,
                                                       trig.fps);
        }
        S.camSelection.availStmNoList = S.UTILS.GetAvailStmNoList(S.camCapData, S.curSel);
        S.ApplyRule();
        var alloc = S.curSel.stmAlloc;
        alloc.recStmNo = trig.stmNo;
        alloc.liveStmNo = trig.stmNo;
        alloc.mobileStmNo = trig.stmNo;
    };
})();
