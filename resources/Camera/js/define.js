// The names and constants the camera rule scripts share, and the capability template: every
// key a camera's capability data may lack, as the empty string, so that a missing list
// reads as one of length 0.
Ext.namespace("ULVO.TQ.CameraStream");
Ext.namespace("ULVO.TQ.String");
Ext.namespace("ULVO.TQ.App.Camera.Def.Action");
Ext.namespace("ULVO.TQ.App.Camera.Def.Indep");
Ext.namespace("ULVO.TQ.App.Camera.Def.AudioType");
Ext.namespace("ULVO.TQ.App.Camera.Def.TvStandard");
Ext.namespace("ULVO.TQ.App.Camera.Def.BitrateCtrl");
Ext.namespace("ULVO.TQ.Utils");
Ext.namespace("ULVO.TQ.App.Camera.Utils");

Ext.apply(ULVO.TQ.CameraStream, {
    STM_REC: 0,
    STM_LIVE: 1,
    STM_MOBILE: 2
});

Ext.apply(ULVO.TQ.String, {
    MJPEG: "MJPEG",
    MPEG4: "MPEG4",
    H264: "H.264",
    H264_PLUS: "H.264+",
    MXPEG: "MXPEG",
    H265: "H.265",
    H265_PLUS: "H.265+",
    AUDIO_TYPE: [undefined, "PCM", "G711", "G726", "AAC", "AMR"]
});

(function () {
    var RANGE = 100;
    var names = ["LOAD_OPTION", "REMOTE_CAP", "SEL_MODEL", "SEL_CHANNEL", "SEL_TV_STANDARD", "SEL_VIDEO_TYPE",
                 "SEL_AUDIO_TYPE", "SEL_FOV", "SEL_STREAM_NO", "SEL_RESOLUTION", "SEL_FPS", "SEL_BITRATE_CTRL",
                 "SEL_VBR", "SEL_CBR", "SEL_MOUNT_TYPE", "SEL_FIRMWARE"];
    var action = ULVO.TQ.App.Camera.Def.Action;
    action.RANGE = RANGE;
    for (var i = 0; i < names.length; ++i) {
        action[names[i]] = RANGE * i;
    }
})();

Ext.apply(ULVO.TQ.App.Camera.Def.Indep, {
    MJPEG: 1,
    MPEG4: 2,
    H264: 4,
    MXPEG: 8
});

Ext.apply(ULVO.TQ.App.Camera.Def.AudioType, {
    NONE: 0,
    PCM: 1,
    G711: 2,
    G726: 3,
    AAC: 4,
    AMR: 5,
    UserDefine: 6
});

Ext.apply(ULVO.TQ.App.Camera.Def.TvStandard, {
    NONE: 0,
    NTSC: 1,
    PAL: 2
});

Ext.apply(ULVO.TQ.App.Camera.Def.BitrateCtrl, {
    NONE: 0,
    VBR: 1,
    CBR: 2,
    SMART: 4,
    SZV_DEFAULT_CBR: 1000
});

// Every element replaced in place by its base-10 integer parse.
ULVO.TQ.Utils.ToIntArray = function (array) {
    if (!array) {
        return;
    }
    for (var i = 0; i < array.length; ++i) {
        array[i] = parseInt(array[i], 10);
    }
};

ULVO.TQ.App.Camera.Utils.CameraCapTemplate = {
    data: {
        id: "", hasTvStd: "", streamCnt: "", defRecStreamNoList: "", defLiveStreamNoList: "", defMobileStreamNoList: "",
        fovList: "", defFovList: "", stmCapList: "", cntRes: "", cntFPS: "", cntQual: "",
        defReso: "", defFPS: "", defQual: "", MDCap: "", DINum: "", multiDI: "",
        setDICap: "", resIndCap: "", fpsIndCap: "", qualIndCap: "", bitrateCtrlIndCap: "", videoCap: "",
        videoCapList: "", FPSList: "", ResoList: "", QualList: "", audioCap: "", VideoSvr: "",
        FirmwareList: "", ChanlList: "", defChanl: "", cntChanl: "", MDList: "", AudioList: "",
        defAudio: "", ActTime: "", AudioCHList: "", singleStream: "", defUser: "", defPass: "",
        stmFisheyeType: "", camParamCap: "", ntpCap: "", mirrorCap: "", flipCap: "", osdCap: "",
        forceRestartTime: "", ntpServerList: "", rotationList: "", exposureCtrlList: "", exposureModeList: "", osdFormatList: "",
        osdPositionList: "", defExpCtrl: "", defExpMode: "", defOSDFormat: "", defOSDPosition: "", rtspProtocolCap: "",
        defRtspProtocol: "", defRtspKeepAlive: "", codecOptimizationCap: "", defCodecOptimization: "", keyFrameList: "", keyFrameType: "",
        keyFrameRangeMax: "", hasDynamicGop: "", camMountTypeList: "", camMntTypeDispMode: "", fisheyeDispMode: "", hasEdgeStg: "",
        edgeStgTrigModeList: "", defEdgeStgTrigModeList: "", edgeStgTrigTimeInc: "", edgeStgClipLenList: "", edgeStgPreRecList: "", edgeStgPostRecList: "",
        edgeStgSetDay: "", edgeStgSetTime: "", edgeStgResumeRetrieve: "", edgeStgScheduleRetrieve: "", edgeStgFormat: "", edgeStgCheckSpace: "",
        edgeStgVideoTypeList: "", defEdgeStgClipLen: "", defEdgeStgPreRec: "", defEdgeStgPostRec: "", hasMobileStream: "", TDCap: "",
        ADCap: "", PDCap: "", PDDepend: "", application: "", forceSyncTimeCap: "", isONVIF: ""
    }
};
