// What a whole-file write left on disk: the file's bytes and whether a
// temporary is still beside it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace apoio {

// The file's bytes, or "(missing)" when it cannot be read.
inline QByteArray Conteudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The temporaries of writes to that file beside it (files, links or
// anything else at such a name).
inline QStringList Temporarios(const QString& caminho) {
  const QFileInfo info(caminho);
  return QDir(info.path()).entryList({info.fileName() + QStringLiteral(".gravando*")},
                                     QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline bool TemTemporario(const QString& caminho) { return !Temporarios(caminho).isEmpty(); }

}  // namespace apoio
