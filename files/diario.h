// Files that belong together (a hypertext page and its item file) replaced
// as one.  Each file's new content is first written whole and synced in a
// temporary beside it (gravacao.h); then a note beside the files, itself
// written whole or not at all and synced, names every temporary and the file
// it replaces; then the temporaries are renamed over the files; then the note
// goes.  A kill before the note leaves every old file; a kill after it leaves
// a note that the next opening of any file of the group completes, in either
// program, so the files are always all of one version.
#pragma once

#include "files/gravacao.h"

#include <QList>
#include <QString>

namespace files {

// The note of the group that the file at `caminho` (a path on disk) belongs
// to: in the file's folder, "." + the file's name less its extension,
// lower-cased (so that the page and its items meet whatever their case), +
// ".juntos".
QString NotaDoGrupo(const QString& caminho);

// Finishes what a writer killed half-way through replacing the group of the
// file at `caminho` (a path on disk) left: when its note is there and whole,
// every temporary it names that is still there is renamed over its file
// (forward: the note was only written once every temporary was whole); a note
// that cannot be read whole has its temporaries removed (back: no file was
// replaced before the note was whole).  Then the note goes.  A writer at work
// on the group is waited for.  Nothing is thrown: what cannot be done (the
// folder cannot be written) is left for an opening that can.
void RecuperaGrupo(const QString& caminho);

// Puts the written and synced temporaries of `gravacoes` (files of one
// folder) in their files' places as one, through a note as above (a single
// file needs none).  Throws IoError: a failure before the first rename leaves
// every old file.
void TrocaJuntos(const QList<GravacaoInteira*>& gravacoes);

}  // namespace files
