// Where a write lands when the data file is a symbolic link.  A link that
// leads to a file inside the program folder is written through: the file it
// leads to is written (its temporary beside it, renamed over it), so a list
// shared by two subjects stays shared.  A link that leads anywhere else is
// written by nothing, as the report is never written through a link: a link
// planted in a shared subject folder must not make a teacher's editor write
// a file elsewhere.
//
// The program folder is the folder of the running program; a test names its
// own.  Both sides are compared as the system resolves them (every link on
// the way followed), so the rule holds whatever spelling reached the file.
#pragma once

#include <QString>

namespace files {

// The program folder that the rule above compares with (a test's own, else
// the running program's folder).
void DefinePastaDoPrograma(const QString& pasta);
QString PastaDoProgramaParaLinks();

// The path a write of `caminho` goes to: `caminho` itself when it is no link
// (or names nothing), else the file the link leads to, in full.  Throws
// IoError: AccessDenied for a link that leads outside the program folder (or
// round in a circle), FileNotFound when the folder it leads to is missing.
QString DestinoDeEscrita(const QString& caminho);

}  // namespace files
