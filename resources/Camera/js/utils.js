// Lookups into a camera's capability data: which stream capability applies to a stream,
// a stream's option lists and defaults for a video type, valid constant and average bit
// rates, and what the camera offers as a whole (video and audio types, fields of view,
// stream numbers). Values compare strictly unless a function says otherwise.
Ext.namespace("ULVO.TQ.RB.Utils");

(function () {
    var U = ULVO.TQ.RB.Utils;
    var STR = ULVO.TQ.String;
    var BITRATE = ULVO.TQ.App.Camera.Def.BitrateCtrl;
    var INDEP = ULVO.TQ.App.Camera.Def.Indep;

    function IsArray(v) {
        return v instanceof Array;
    }

    function Each(list, fn) {
        if (!IsArray(list)) {
            return;
        }
        for (var i = 0; i < list.length; ++i) {
            fn(list[i], i);
        }
    }

    U.GetObjByVdoType = function (list, vt) {
        if (!IsArray(list)) {
            return undefined;
        }
        for (var i = 0; i < list.length; ++i) {
            if (list[i] && list[i].vt === vt) {
                return list[i];
            }
        }
        return undefined;
    };

    U.GetValueFromCapByVdoType = function (cap, vt, key, blString) {
        var obj = cap ? U.GetObjByVdoType(cap[key], vt) : undefined;
        if (!obj) {
            return blString ? "" : 0;
        }
        if (blString) {
            return obj.value;
        }
        return (obj.value === undefined || obj.value === null) ? 0 : parseInt(obj.value, 10);
    };

    U.GetListFromCapByVdoType = function (cap, vt, key) {
        var obj = cap ? U.GetObjByVdoType(cap[key], vt) : undefined;
        return (obj && IsArray(obj.list)) ? obj.list : [];
    };

    U.GetItemFromList = function (list, item, vt, reso) {
        if (Ext.isEmpty(list) || !IsArray(list)) {
            return null;
        }
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i];
            if (!entry || entry.vt !== vt) {
                continue;
            }
            if (reso === "") {
                return entry[item];
            }
            var resoIdx = entry.resoIdx;
            if (Ext.isEmpty(resoIdx)) {
                return 0;
            }
            for (var j = 0; j < resoIdx.length; ++j) {
                if (resoIdx[j] && resoIdx[j].reso === reso) {
                    return resoIdx[j][item];
                }
            }
        }
        return null;
    };

    U.IsMntTypeExistInStmCap = function (stmCap, mountType) {
        return IsArray(stmCap.mountTypeList) && stmCap.mountTypeList.indexOf(parseInt(mountType, 10)) !== -1;
    };

    U.GetStmCap = function (camCapData, options, curSel) {
        if (!camCapData) {
            return undefined;
        }
        var tvStd = options.tvStandard || curSel.tvStd;
        var fov = options.fov || curSel.fov;
        var stmNo = options.stmNo ? parseInt(options.stmNo, 10) : (camCapData.streamCnt > 0 ? 1 : 0);
        var channel = curSel.channel;
        var list = camCapData.stmCapList;
        if (IsArray(list) && list.length > 0) {
            for (var i = 0; i < list.length; ++i) {
                var cap = list[i];
                if (!cap || cap.tvStandard !== tvStd || cap.fov !== fov) {
                    continue;
                }
                if (cap.streamNo !== 0 && cap.streamNo !== stmNo) {
                    continue;
                }
                if (!Ext.isEmpty(cap.channel) && cap.channel !== channel) {
                    continue;
                }
                if (cap.mountTypeList !== undefined && !U.IsMntTypeExistInStmCap(cap, curSel.mountType)) {
                    continue;
                }
                return cap;
            }
            return list[0];
        }
        return camCapData;
    };

    U.GetResoListByStmCap = function (stmCap, vt) {
        var list = stmCap ? U.GetItemFromList(stmCap.ResoList, "resoIdx", vt, "") : null;
        return IsArray(list) ? list : null;
    };

    U.GetFpsListByStmCap = function (stmCap, vt, reso) {
        var list = stmCap ? U.GetItemFromList(stmCap.FPSList, "fpsIdx", vt, reso) : null;
        return IsArray(list) ? list : null;
    };

    U.GetBitrateCtrlList = function (stmCap, vt) {
        return U.GetListFromCapByVdoType(stmCap, vt, "bitrateCtrlList");
    };

    U.GetSmartBitrateCtrlList = function (stmCap, vt) {
        return U.GetListFromCapByVdoType(stmCap, vt, "smartBitrateCtrlList");
    };

    U.GetVbrQualList = function (stmCap, vt) {
        return U.GetListFromCapByVdoType(stmCap, vt, "vbrQualList");
    };

    U.GetDefReso = function (stmCap, vt) {
        var reso = stmCap ? U.GetItemFromList(stmCap.defReso, "defReso", vt, "") : null;
        return (reso === null || reso === undefined) ? "" : reso;
    };

    U.GetDefFpsByStmCap = function (stmCap, vt, reso) {
        return stmCap ? U.GetItemFromList(stmCap.defFPS, "defFPS", vt, reso) : null;
    };

    U.GetDefVbrQual = function (stmCap, vt) {
        return String(U.GetValueFromCapByVdoType(stmCap, vt, "defVbrQualList", false));
    };

    U.GetDefBitrateCtrl = function (stmCap, vt) {
        return U.GetValueFromCapByVdoType(stmCap, vt, "defBitrateCtrlList", false);
    };

    U.GetDefSmartBitrateCtrl = function (stmCap, vt) {
        return U.GetValueFromCapByVdoType(stmCap, vt, "defSmartBitrateCtrlList", false);
    };

    U.GetDefCbrFromConf = function (stmCap, vt, reso) {
        return stmCap ? U.GetItemFromList(stmCap.defCbrBitrateList, "defCbr", vt, reso) : null;
    };

    U.GetDefAvgBitFromConf = function (stmCap, vt, reso) {
        return stmCap ? U.GetItemFromList(stmCap.defAvgBitrateList, "defAvgBit", vt, reso) : null;
    };

    U.GetDefFov = function (camCapData, vt) {
        return U.GetValueFromCapByVdoType(camCapData, vt, "defFovList", true);
    };

    U.GetDefStreamNo = function (stmIdx, camCapData, vt) {
        var keys = ["defRecStreamNoList", "defLiveStreamNoList", "defMobileStreamNoList"];
        if (stmIdx !== 0 && stmIdx !== 1 && stmIdx !== 2) {
            return null;
        }
        return U.GetValueFromCapByVdoType(camCapData, vt, keys[stmIdx], false);
    };

    U.GetDefAudio = function (camCapData) {
        return camCapData.defAudio;
    };

    U.GetDefChannel = function (camCapData) {
        return camCapData.defChanl;
    };

    U.FixStmNoIfNotExist = function (availStmList, stmNo) {
        var number = parseInt(stmNo, 10);
        if (availStmList.length > 0 && availStmList.indexOf(number) === -1) {
            return availStmList[0];
        }
        return number;
    };

    U.FixDefFovNoIfNotExist = function (fovList, defFov) {
        if (fovList.length === 0) {
            return "";
        }
        return fovList.indexOf(defFov) === -1 ? fovList[0] : defFov;
    };

    U.GetUsedStmNoList = function (curSel) {
        var list = [];
        Each(curSel.stmConfigList, function (config) {
            list.push(config.stmNo);
        });
        return list;
    };

    // A numeric channel matches every stream capability; another one only its own.
    function IsChannelMatch(channel, cap) {
        return Ext.isNumber(Number(channel)) || channel === cap.channel;
    }

    U.GetCurStmNoList = function (camCapData, curSel) {
        var list = [];
        Each(camCapData.stmCapList, function (cap) {
            if (!cap || U.GetDefReso(cap, curSel.vdoType) === "" || !IsChannelMatch(curSel.channel, cap)) {
                return;
            }
            if (cap.fov !== curSel.fov || cap.tvStandard !== curSel.tvStd) {
                return;
            }
            if (list.indexOf(cap.streamNo) === -1) {
                list.push(cap.streamNo);
            }
        });
        list.sort();
        return list;
    };

    U.HasAvailStm = function (camCapData, curSel) {
        return U.GetCurStmNoList(camCapData, curSel).length > 0;
    };

    U.GetAvailStmNoList = function (camCapData, curSel) {
        var list = U.GetCurStmNoList(camCapData, curSel);
        if (list.length === 0 || list[0] === 0) {
            if (U.IsIndependent(camCapData, curSel)) {
                list = [1, 2];
                if (camCapData.hasMobileStream === true) {
                    list.push(3);
                }
            } else {
                list = [1];
            }
        }
        return list;
    };

    U.IsCapIndependent = function (vt, mask) {
        /* jshint eqeqeq: false */
        return !!((vt == STR.MJPEG && (mask & INDEP.MJPEG)) || (vt == STR.MPEG4 && (mask & INDEP.MPEG4)) ||
                  (vt == STR.H264 && (mask & INDEP.H264)) || (vt == STR.MXPEG && (mask & INDEP.MXPEG)));
    };

    U.IsResoIndep = function (vt, camCapData) {
        return U.IsCapIndependent(vt, camCapData.resIndCap);
    };

    U.IsFpsIndep = function (vt, camCapData) {
        return U.IsCapIndependent(vt, camCapData.fpsIndCap);
    };

    U.IsBitrateCtrlIndep = function (vt, camCapData) {
        return U.IsCapIndependent(vt, camCapData.bitrateCtrlIndCap);
    };

    U.IsIndependent = function (camCapData, curSel) {
        var vt = curSel.vdoType;
        return U.IsResoIndep(vt, camCapData) || U.IsFpsIndep(vt, camCapData) || U.IsBitrateCtrlIndep(vt, camCapData);
    };

    U.IsFpsInRange = function (min, max, fps) {
        return parseInt(min, 10) <= fps && fps <= parseInt(max, 10);
    };

    U.IsBitrateDescIncludeResoAndFps = function (desc, reso, fps) {
        if (!desc || !IsArray(desc.resoList) || !IsArray(desc.fpsRange)) {
            return false;
        }
        var hasReso = false;
        for (var i = 0; i < desc.resoList.length; ++i) {
            /* jshint eqeqeq: false */
            if (desc.resoList[i] == reso) {
                hasReso = true;
                break;
            }
        }
        return hasReso && U.IsFpsInRange(desc.fpsRange[0], desc.fpsRange[1], fps);
    };

    // The bit rates of a descriptor list that apply to a resolution and frame rate: the
    // capability's own array, not a copy.
    U.GetBitrateList = function (descList, reso, fps, vt) {
        if (Ext.isEmpty(descList) || !IsArray(descList)) {
            return [];
        }
        for (var i = 0; i < descList.length; ++i) {
            var entry = descList[i];
            if (!entry || entry.vt !== vt || Ext.isEmpty(entry.list) || !IsArray(entry.list)) {
                continue;
            }
            if (entry.list.length === 1 && entry.list[0] && Ext.isEmpty(entry.list[0].resoList)) {
                return IsArray(entry.list[0].rangeList) ? entry.list[0].rangeList : [];
            }
            for (var j = 0; j < entry.list.length; ++j) {
                if (U.IsBitrateDescIncludeResoAndFps(entry.list[j], reso, fps)) {
                    return IsArray(entry.list[j].rangeList) ? entry.list[j].rangeList : [];
                }
            }
        }
        return [];
    };

    U.IsRangeValid = function (rangeList, reso, bitrate, fps, vdoType) {
        var range = U.GetBitrateList(rangeList, reso, fps, vdoType);
        return range.length > 0 && Number(range[0]) <= bitrate && bitrate <= Number(range[1]);
    };

    U.IsCbrBitrateValid = function (stmCap, reso, bitrate, fps, vt) {
        var inList = false;
        var list = U.GetBitrateList(stmCap ? stmCap.cbrBitrateList : undefined, reso, fps, vt);
        if (list.length > 0) {
            ULVO.TQ.Utils.ToIntArray(list);
            inList = list.indexOf(bitrate) !== -1;
        }
        return inList || U.IsRangeValid(stmCap ? stmCap.cbrRangeList : undefined, reso, bitrate, fps, vt);
    };

    U.GetValidCbrBitrate = function (stmCap, reso, fps, vt) {
        var def = U.GetDefCbrFromConf(stmCap, vt, reso);
        if (def > 0) {
            return def;
        }
        var preferred = BITRATE.SZV_DEFAULT_CBR;
        if (U.IsCbrBitrateValid(stmCap, reso, preferred, fps, vt)) {
            return preferred;
        }
        var list = U.GetBitrateList(stmCap ? stmCap.cbrBitrateList : undefined, reso, fps, vt);
        if (list.length > 0) {
            var result = list[list.length - 1];
            ULVO.TQ.Utils.ToIntArray(list);
            for (var i = 0; i < list.length; ++i) {
                if (list[i] > preferred) {
                    if (i === 0) {
                        result = list[0];
                    } else {
                        result = (preferred - list[i - 1]) < (list[i] - preferred) ? list[i - 1] : list[i];
                    }
                    break;
                }
            }
            return result;
        }
        var range = U.GetBitrateList(stmCap ? stmCap.cbrRangeList : undefined, reso, fps, vt);
        if (range.length > 0) {
            ULVO.TQ.Utils.ToIntArray(range);
            return preferred > range[1] ? range[1] : range[0];
        }
        return preferred;
    };

    U.GetValidAvgBitrate = function (stmCap, reso, fps, vt) {
        var def = U.GetDefAvgBitFromConf(stmCap, vt, reso);
        if (def > 0) {
            return def;
        }
        var preferred = BITRATE.SZV_DEFAULT_CBR;
        var ranges = stmCap ? stmCap.avgBitrateRangeList : undefined;
        if (U.IsRangeValid(ranges, reso, preferred, fps, vt)) {
            return preferred;
        }
        var range = U.GetBitrateList(ranges, reso, fps, vt);
        if (range.length > 0) {
            ULVO.TQ.Utils.ToIntArray(range);
            return preferred > range[1] ? range[1] : range[0];
        }
        return preferred;
    };

    // The stream capabilities of the camera; without a list the camera is its own one.
    function StreamCaps(camCapData) {
        return (IsArray(camCapData.stmCapList) && camCapData.stmCapList.length > 0) ? camCapData.stmCapList
                                                                                   : [camCapData];
    }

    U.IsVdoTypeAvail = function (channel, camCapData, vt) {
        if (camCapData.cntChanl === 1 || camCapData.isONVIF === true) {
            return true;
        }
        var caps = StreamCaps(camCapData);
        for (var i = 0; i < caps.length; ++i) {
            var cap = caps[i];
            if (!cap || !IsChannelMatch(channel, cap)) {
                continue;
            }
            var def = U.GetObjByVdoType(cap.defReso, vt);
            if (def && !Ext.isEmpty(def.defReso)) {
                return true;
            }
        }
        return false;
    };

    U.GetVideoTypeList = function (channel, camCapData) {
        var list = [];
        Each(camCapData.videoCapList, function (entry) {
            if (entry && U.IsVdoTypeAvail(channel, camCapData, entry.vt)) {
                list.push(entry.vt);
            }
        });
        return list;
    };

    U.HasAudCap = function (mask, type) {
        return (mask & (1 << (type - 1))) !== 0;
    };

    U.IsSupportAudbyCH = function (channel, camCapData) {
        var found = false;
        Each(camCapData.AudioCHList, function (entry) {
            if (entry && entry.chanAud === channel) {
                found = true;
            }
        });
        return found;
    };

    U.IsAdoAvail = function (curSel, camCapData) {
        var withAudio = [STR.MPEG4, STR.H264, STR.MXPEG, STR.H265, STR.H264_PLUS, STR.H265_PLUS];
        return withAudio.indexOf(curSel.vdoType) !== -1 && !!camCapData.audioCap &&
               U.IsSupportAudbyCH(curSel.channel, camCapData);
    };

    U.GetAudioTypeList = function (curSel, camCapData) {
        var list = [];
        if (!U.IsAdoAvail(curSel, camCapData)) {
            return list;
        }
        var order = [4, 3, 2, 1, 5];
        for (var i = 0; i < order.length; ++i) {
            if (U.HasAudCap(camCapData.AudioList, order[i])) {
                list.push([order[i], STR.AUDIO_TYPE[order[i]]]);
            }
        }
        return list;
    };

    U.GetAvailFovList = function (curSel, camCapData) {
        var list = [];
        var modes = camCapData.camMntTypeDispMode;
        var allowed = (modes && typeof modes === "object") ? modes[curSel.mountType] : undefined;
        Each(camCapData.stmCapList, function (cap) {
            if (!cap || Ext.isEmpty(cap.fov) || U.GetDefReso(cap, curSel.vdoType) === "") {
                return;
            }
            if (!IsChannelMatch(curSel.channel, cap) || cap.tvStandard !== curSel.tvStd) {
                return;
            }
            if (list.indexOf(cap.fov) !== -1) {
                return;
            }
            if (allowed && !Object.prototype.hasOwnProperty.call(allowed, cap.fov)) {
                return;
            }
            list.push(cap.fov);
        });
        return list;
    };

    U.GetResoIndex = function (resoList, reso) {
        if (resoList === undefined || reso === undefined || !IsArray(resoList)) {
            return -1;
        }
        for (var i = 0; i < resoList.length; ++i) {
            if (resoList[i] && resoList[i].reso === reso) {
                return i;
            }
        }
        return -1;
    };

    U.GetFpsIndex = function (fpsList, fps) {
        if (fpsList === undefined || fps === undefined || !IsArray(fpsList)) {
            return -1;
        }
        var wanted = parseInt(fps, 10);
        for (var i = 0; i < fpsList.length; ++i) {
            if (fpsList[i] && parseInt(fpsList[i].fps, 10) === wanted) {
                return i;
            }
        }
        return -1;
    };

    U.IsResoValid = function (list, value) {
        return !IsArray(list) || list.length === 0 || U.GetResoIndex(list, value) !== -1;
    };

    U.IsFpsValid = function (list, value) {
        return !IsArray(list) || list.length === 0 || U.GetFpsIndex(list, value) !== -1;
    };

    U.IsBitrateCtrlValid = function (list, value) {
        return !IsArray(list) || list.length === 0 || list.indexOf(value) !== -1;
    };

    // Each configured stream's current choices, keyed by its stream number.
    U.GetStmCurMap = function (curSel) {
        var map = {};
        Each(curSel.stmConfigList, function (config) {
            map[config.stmNo] = {
                reso: config.reso,
                fps: Number(config.fps),
                bitrateCtrl: config.bitrateCtrl,
                vbr: Number(config.vbr),
                cbr: Number(config.cbr),
                avgBitrate: Number(config.avgBitrate)
            };
        });
        return map;
    };

    U.StringReplaceAll = function (text, target, value) {
        if (target === "" || text.indexOf(target) === -1) {
            return text;
        }
        return text.split(target).join(value);
    };

    U.Replace4CIF = function (text, resoList) {
        var index = U.GetResoIndex(resoList, "4CIF");
        return index === -1 ? text : U.StringReplaceAll(text, "4CIF", String(index));
    };

    // Resolution names in a rule text become their indexes in the list, "4CIF" before "CIF".
    U.ReplaceAllResoInRule = function (text, resoList) {
        if (!IsArray(resoList)) {
            return text;
        }
        for (var i = 0; i < resoList.length; ++i) {
            var name = resoList[i] ? resoList[i].reso : undefined;
            if (typeof name !== "string" || name === "" || text.indexOf(name) === -1) {
                continue;
            }
            if (name === "CIF" && text.indexOf("4CIF") !== -1) {
                text = U.Replace4CIF(text, resoList);
            }
            text = U.StringReplaceAll(text, name, String(i));
        }
        return text;
    };
})();
