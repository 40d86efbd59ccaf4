/*
 * Decodes a missing image while holding the cache lock, so callers on several threads never decode
 * one path twice.
 */
#include "media/common_lib/src/ImageFactory.h"

ImageFactory& ImageFactory::GetInstance()
{
    static ImageFactory instance;
    return instance;
}

QImage ImageFactory::GetImage(const QString& path)
{
    QMutexLocker lock(&m_Lock);
    auto it = m_Cache.find(path);
    if (it == m_Cache.end())
        it = m_Cache.insert(path, QImage(path));
    return it.value();
}
