# Image processing sources, built into the media library (the video view owns the
# dewarper, and the analytics controller binds to the library's players).
set(ULVO_IMGPROCESS_SOURCES
  ImgProcess/FisheyeAngleTables.h ImgProcess/FisheyeAngleTables.cpp
  ImgProcess/FisheyeParameter.h ImgProcess/FisheyeParameter.cpp
  ImgProcess/FisheyeCamDef.h ImgProcess/FisheyeCamDef.cpp
  ImgProcess/FisheyeMultiViewInfo.h ImgProcess/FisheyeMultiViewInfo.cpp
  ImgProcess/FisheyeUtil.h ImgProcess/FisheyeUtil.cpp
  ImgProcess/FisheyeRegion.h ImgProcess/FisheyeRegion.cpp
  ImgProcess/CalMappingAlgorithm.h ImgProcess/CalMappingAlgorithm.cpp
  ImgProcess/FisheyeMapping.h ImgProcess/FisheyeMapping.cpp
  ImgProcess/HemiMapCache.h ImgProcess/HemiMapCache.cpp
  ImgProcess/FisheyeRemap.h ImgProcess/FisheyeRemap.cpp
  ImgProcess/OutlineBufferPool.h ImgProcess/OutlineBufferPool.cpp
  ImgProcess/FisheyeRegionOutlines.cpp
  ImgProcess/DeFisheye.h ImgProcess/DeFisheye.cpp
  ImgProcess/MultiViewDeFisheye.h ImgProcess/MultiViewDeFisheye.cpp
  ImgProcess/PictureOps.h ImgProcess/PictureOps.cpp
  ImgProcess/ImgEnhanceParam.h ImgProcess/ImgEnhanceParam.cpp
  ImgProcess/DetectResult.h ImgProcess/FloodFill.h
  ImgProcess/BlockAverages.h ImgProcess/BlockAverages.cpp
  ImgProcess/BlockAverageRequest.h ImgProcess/BlockAverageRequest.cpp
  ImgProcess/SlicedConversion.h ImgProcess/SlicedConversion.cpp
  ImgProcess/Detection.h ImgProcess/Detection.cpp
  ImgProcess/MotionDetection.h ImgProcess/MotionDetection.cpp
  ImgProcess/PictureWatch.h ImgProcess/PictureWatch.cpp
  ImgProcess/Tracking.h ImgProcess/Tracking.cpp
  ImgProcess/BackgroundDetection.h ImgProcess/BackgroundDetection.cpp
  ImgProcess/ForeignObject.cpp ImgProcess/MissingObject.cpp ImgProcess/Loitering.cpp
  ImgProcess/LineCrossingDetection.h ImgProcess/LineCrossingDetection.cpp
  ImgProcess/TallyCounter.h ImgProcess/TallyCounter.cpp
  ImgProcess/VirtualFence.h ImgProcess/VirtualFence.cpp
  ImgProcess/AnalyticsZone.h ImgProcess/AnalyticsZone.cpp
  ImgProcess/AnalyticsOverlay.h ImgProcess/AnalyticsOverlay.cpp
)
