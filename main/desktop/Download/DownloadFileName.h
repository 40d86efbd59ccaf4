#pragma once
#include <QString>

// A file name that came with server data, reduced to a plain name inside the
// download folder: path separators, drive colons and control characters become
// "_", and a name of dots only ("." or "..") has its dots replaced too. An empty
// name stays empty (the caller refuses it).
QString MakePlainFileName(const QString& name);

// `name` when the folder holds neither that file nor its partial file; otherwise the
// first free "base (i).suffix" (base before the first ".", the complete suffix after
// it): clip.mp4 -> clip (1).mp4, a.tar.gz -> a (1).tar.gz, log -> log (1).
QString MakeUniqueFileName(const QString& folder, const QString& name);
