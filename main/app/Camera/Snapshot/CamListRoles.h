#pragma once
#include <Qt>

// The item-data roles of a camera row, shared by the camera window's model, its two
// delegates, the snapshot controller, the shortcuts and the stream path window.
enum CAM_LIST_ROLE {
    CAM_ROLE_ID = Qt::UserRole + 1,             // 257
    CAM_ROLE_ID_ON_REC_SERVER,                  // 258
    CAM_ROLE_NAME,                              // 259
    CAM_ROLE_VENDOR,                            // 260
    CAM_ROLE_HOST,                              // 261
    CAM_ROLE_PORT,                              // 262
    CAM_ROLE_VOLUME_SPACE,                      // 263
    CAM_ROLE_OWNER_HB_ID,                       // 264
    CAM_ROLE_REC_STATUS,                        // 265
    CAM_ROLE_STATUS,                            // 266
    CAM_ROLE_STATUS_FLAGS,                      // 267
    CAM_ROLE_ENABLED,                           // 268
    CAM_ROLE_FMT_ADDRESS,                       // 269 "%1:%2"
    CAM_ROLE_FMT_STORAGE,                       // 270 "%1 : %2 (%3)"
    CAM_ROLE_FMT_SERVER,                        // 271 "[%1]"
    CAM_ROLE_MODEL_TEXT,                        // 272
    CAM_ROLE_VIDEO_TYPE,                        // 273
    CAM_ROLE_VIDEO_TEXT,                        // 274
    CAM_ROLE_AUDIO_TEXT,                        // 275
    CAM_ROLE_ROTATION_TEXT,                     // 276
    CAM_ROLE_REC_SHARE,                         // 277
    CAM_ROLE_REC_VOLUME,                        // 278
    CAM_ROLE_THIRD_STREAM,                      // 279
    CAM_ROLE_RESOLUTION_0,                      // 280 .. 282
    CAM_ROLE_FPS_0 = CAM_ROLE_RESOLUTION_0 + 3, // 283 .. 285
    CAM_ROLE_AUDIO_OUT = CAM_ROLE_FPS_0 + 3,    // 286
    CAM_ROLE_PRESET_NUM,                        // 287
    CAM_ROLE_PTZ_CAP,                           // 288
    CAM_ROLE_FISHEYE_TYPE,                      // 289
    CAM_ROLE_SNAPSHOT_PATH,                     // 290
    CAM_ROLE_DISABLE_REC,                       // 291
    CAM_ROLE_SORT_CREATION,                     // 292
    CAM_ROLE_SORT_NAME,                         // 293
    CAM_ROLE_SORT_IP,                           // 294
    CAM_ROLE_UPDATE_TIME,                       // 295
    CAM_ROLE_REC_STORAGE_STATUS,                // 296
    CAM_ROLE_SHARE_MOUNT_TYPE,                  // 297
    CAM_ROLE_PTZ_SHOW_ICON,                     // 298
    CAM_ROLE_DI_NUM,                            // 299
    CAM_ROLE_DO_NUM,                            // 300
    CAM_ROLE_LIVEVIEW_PRIV,                     // 301
    CAM_ROLE_WARN_ICON_RECT,                    // 302
    CAM_ROLE_NAME_RECT,                         // 303
    CAM_ROLE_MULTICAST,                         // 304
    CAM_ROLE_DEVICE_TYPE,                       // 305
    CAM_ROLE_EXPANDED = 5811,
};

// Pending-operation bits the window adds to a row's status flags while a request runs.
enum CAM_PENDING_FLAG { CAM_FLAG_DISABLING = 2, CAM_FLAG_ENABLING = 4, CAM_FLAG_DELETING = 16 };

// The device-type bit of an intercom camera.
constexpr int kCamDeviceIntercom = 0x80;
