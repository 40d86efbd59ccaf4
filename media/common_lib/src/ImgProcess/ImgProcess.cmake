# Image processing sources, built into the media library (the video view owns the
# dewarper, and the analytics controller binds to the library's players).
set(ULVO_IMGPROCESS_SOURCES
  ImgProcess/FisheyeAngleTables.h ImgProcess/FisheyeAngleTables.cpp
  ImgProcess/FisheyeParameter.h ImgProcess/FisheyeParameter.cpp
  ImgProcess/FisheyeCamDef.h ImgProcess/FisheyeCamDef.cpp
  ImgProcess/FisheyeMultiViewInfo.h ImgProcess/FisheyeMultiViewInfo.cpp
  ImgProcess/FisheyeUtil.h ImgProcess/FisheyeUtil.cpp
  ImgProcess/FisheyeRegion.h ImgProcess/FisheyeRegion.cpp
)
