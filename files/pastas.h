// Folders and names: the program folder, the subject folder and file, the
// report and configuration paths.  Paths are built with "/" as separator.
//
// The file system here tells case apart; the original system lower-cased
// its paths for one that does not.  So a name is found by its own spelling
// first, then lower-cased, then matched without regard to case: a folder or
// file that differs from the one meant only in case never takes its place
// while the one meant is there.
#pragma once

#include <QString>
#include <QStringList>

namespace files {

// The folder of the running program's file as it is spelt on disk, ending
// in "/".
QString DirProgramaDe(const QString& pastaDoPrograma);
QString ArqConfigDe(const QString& dirPrograma);                        // + "Zelmo2.cfg"
// The subject's folder in the program folder, ending in "/": the folder spelt
// as the subject's name when there is one, else the name lower-cased, else
// the first spelt so in another case; with none, the name lower-cased (where
// a new subject is made).
QString DirAssuntoDe(const QString& dirPrograma, const QString& nomeAssunto);
// In that folder, the file named nomeAssunto + ".ast", found the same way.
QString ArqAssuntoDe(const QString& dirPrograma, const QString& nomeAssunto);
// In that folder, nomeRelatorio + ".rel" as given: the report goes where the
// subject's pages are.
QString ArqRelatorioDe(const QString& dirPrograma, const QString& nomeAssunto,
                       const QString& nomeRelatorio);
// The .hpr path with its last three characters replaced by "itm".
QString ArquivoItens(const QString& caminhoHiper);

// A bare name: not empty, no "/" or "\", not "." or "..".
bool NomeSimples(const QString& nome);
// dirAssunto + nome for a bare name; for any other name the empty path, which
// names no file (existence tests say no, opening raises "File not found"),
// so a record cannot reach outside its subject folder.
QString CaminhoNoAssunto(const QString& dirAssunto, const QString& nome);

// The path on disk that the given path names: its exact spelling when that
// exists, else each part by its own spelling, lower-cased, or without regard
// to case, in that order; the parts that match nothing are kept as given (so
// a new file can be created there).
QString ResolveCaminho(const QString& caminho);
bool ArquivoExiste(const QString& caminho);   // a plain file
bool PastaExiste(const QString& caminho);

// The plain files of a folder matching any of the patterns ("*.wav;*.mid"),
// compared without regard to case, names as on disk, sorted without regard
// to case.
QStringList ListaArquivos(const QString& pasta, const QString& mascara);

}  // namespace files
