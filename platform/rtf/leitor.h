// Our reader of rich text (RTF) into a QTextDocument: what the rich-edit
// control does when it loads a file.  Qt reads no RTF of its own.
//
// The document is the model both programs share: the player shows it, the
// authoring editor edits it and writes it back.  What the reader reads lands
// in the document's own formats, and what a writer needs to give the same
// file back is kept beside them:
//
//  * characters: font family (fontFamilies), point size, bold, italic,
//    underline, strike-out, foreground, background (highlight), vertical
//    alignment; the font's RTF charset in kCharset;
//  * paragraphs: alignment, left and right margins, first-line indent, space
//    before and after, line height, tab positions (all in document units, see
//    TwipsParaDoc), page break before; list paragraphs belong to a QTextList
//    (disc bullets or a numbering style with its prefix and suffix) and keep
//    their RTF left and first-line indents in kRecuoEsquerdoTwips and
//    kPrimeiraLinhaTwips, since a list's own indent is part of the margin
//    they are drawn with (DesenhoDaLista);
//  * tables: QTextTable with fixed column widths (the right edges in twips
//    of the first row in kBordasCelulasTwips) and the cell shading;
//  * pictures: an image resource named "rtfpict:<n>" holding the decoded
//    picture, and an image format of the shown size with the original bytes
//    in kFiguraDados, their kind in kFiguraTipo ("png", "jpeg", "dib",
//    "wbitmap", "wmf", "emf") and the \picw, \pich, \picwgoal, \pichgoal,
//    \picscalex and \picscaley values in kFiguraMedidas (a device-dependent
//    bitmap's \wbmbitspixel and \wbmwidthbytes in kFiguraBitmap).
//
// Malformed input never stops the reader: unbalanced braces, huge numbers,
// truncated data and deep nesting give what could be read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <algorithm>
#include <memory>

#include "files/abertura.h"

class QTextDocument;

namespace files {
class Relogio;
}

namespace platform {

namespace rtf_interno {
class Leitor;
}

namespace rtf {
inline constexpr int kCharset = QTextFormat::UserProperty + 1;
inline constexpr int kFiguraDados = QTextFormat::UserProperty + 2;
inline constexpr int kFiguraTipo = QTextFormat::UserProperty + 3;
inline constexpr int kFiguraMedidas = QTextFormat::UserProperty + 4;  // QList<int> of six
inline constexpr int kRecuoEsquerdoTwips = QTextFormat::UserProperty + 5;
inline constexpr int kPrimeiraLinhaTwips = QTextFormat::UserProperty + 6;
inline constexpr int kBordasCelulasTwips = QTextFormat::UserProperty + 7;  // QList<int>
inline constexpr int kFiguraBitmap = QTextFormat::UserProperty + 8;  // QList<int> of two
}  // namespace rtf

// Document units are pixels at the document's dots per inch (the screen's
// logical resolution, 96 without a screen); font sizes stay in points.
double DpiDocumento();
double TwipsParaDoc(double twips);
double DocParaTwips(double unidades);

// How a list paragraph is drawn from its RTF left and first-line indents
// (twips), in document units.  Its list's own indent (`recuoLista`) is part
// of its left margin, so that its text starts where RTF puts it, never left
// of the page's edge.  Its marker stands in the quarter inch before the text
// of its first line, and RTF puts the marker at the first-line indent: the
// usual hanging indent (\fi-360) keeps the first line in line with the
// others, and every other first-line indent moves the marker and the first
// line with it, as far as the page's edge leaves the marker its room.
inline constexpr int kLugarDoMarcadorTwips = 360;
struct RecuosDesenhados {
  double margem;         // the left margin, beside the list's indent
  double primeiraLinha;  // the first line's indent
};
inline RecuosDesenhados DesenhoDaLista(int esquerdoTwips, int primeiraLinhaTwips, double recuoLista) {
  const double esquerda = TwipsParaDoc(std::max(0, esquerdoTwips));
  return {esquerda - recuoLista, std::max(TwipsParaDoc(primeiraLinhaTwips + kLugarDoMarcadorTwips),
                                          TwipsParaDoc(kLugarDoMarcadorTwips) - esquerda)};
}

// The bytes open an RTF document ("{\rtf", blanks allowed before it).
bool EhRTF(const QByteArray& bytes);

// How a document is read for showing.
struct OpcoesRTF {
  // Read a piece at a time (LeituraEmPartes), a table grows in the document
  // as its rows are read, by parts of this many rows at least (each part as
  // long as the rows before it), and a paragraph shows the text read of it
  // when a piece ends: a view then shows the beginning of a long
  // table or paragraph without waiting for its end.  Once read it is the
  // same one table, the same one paragraph.  0: a table and a paragraph go
  // into the document when they end.
  int linhasPorTabela = 0;
  // A paragraph longer than this many characters goes in as consecutive
  // paragraphs, parted at its line breaks, with no space between them and
  // the first line's indent on the first alone: it looks the same, and a
  // view lays it out a part at a time, where Qt lays out a paragraph whole.
  // (Not a list paragraph, nor one in a table.)  0: never parted.
  int caracteresPorParagrafo = 0;
  // A table of more cells than this (rows times columns) goes on, from the
  // row that reaches it, as a following table of the same format joined to
  // it without a seam (see kCelulasPorTabelaVista).  0: one table however
  // long.
  int celulasPorTabela = 0;
};
// The parts a view of a document takes for its long tables and paragraphs:
// a part of a paragraph takes a few milliseconds to lay out.
inline constexpr int kLinhasPorTabelaVista = 100;
inline constexpr int kCaracteresPorParagrafoVista = 32 * 1024;
// Qt lays a table out whole, every cell twice, each time it changes, and
// the rows of a long table go in when it ends: that turn of the event loop
// costs in proportion to the table's cells, 1.3 s for the 40,000 short
// cells of a table of 20,000 rows on a current machine.  A table as long as
// the size bound allows (about 300,000 rows) would freeze the page for
// 20 s, so a view parts a table at this many cells into tables that look
// as one; it is far beyond any table a teacher writes, so those stay one.
inline constexpr int kCelulasPorTabelaVista = 40000;

// The largest file read as rich text: the largest document, which the
// rich-text editor never writes past.
inline constexpr qint64 kMaiorTextoRico = files::kMaiorDocumento;

// The RTF in the bytes read into the document a piece at a time, so that a
// view shows the beginning of a long document while the rest is read: the
// document is emptied when the reading begins, and each piece adds to it
// what it completes (a long table one part of OpcoesRTF at a time).  The
// document must outlive the reading; one left unfinished keeps what was
// read.
class LeituraEmPartes {
 public:
  LeituraEmPartes(QByteArray bytes, QTextDocument* doc, const OpcoesRTF& opcoes = {});
  ~LeituraEmPartes();
  LeituraEmPartes(const LeituraEmPartes&) = delete;
  LeituraEmPartes& operator=(const LeituraEmPartes&) = delete;

  // Reads about `bytes` more bytes of the RTF; false once the document is
  // whole.
  bool Continua(qsizetype bytes);
  // Reads on for about `ms` milliseconds by the clock, reading and laying
  // out (when the document has a width) included, in steps of a few KiB;
  // the steps that put tables in make one change of the document (see
  // ContinuaPor's body).  False once the document is whole.
  bool ContinuaPor(int ms, const files::Relogio& relogio);
  bool Terminada() const { return !leitor_; }
  // From here on a table and a paragraph go into the document when they
  // end, however the reading began: Qt lays a table and a paragraph out
  // whole, so one that grew at each piece would be laid out again and
  // again.  A view takes its first screen in parts, then the rest so.
  void ColocaInteiros();

 private:
  // Reads on as far as about `bytes` more bytes; false once at the end.
  bool Le(qsizetype bytes);
  void Termina();

  QByteArray bytes_;
  QTextDocument* doc_;
  bool desfazer_;
  std::unique_ptr<rtf_interno::Leitor> leitor_;  // none once the document is whole
  // How long the last timed piece that ended putting tables in read, and
  // how long its change of the document then took, by the clock.
  int msLeitura_ = 1;
  int msMudanca_ = 2;
};

// Replaces the document's content with the RTF in the bytes.
void LeRTF(const QByteArray& bytes, QTextDocument* doc, const OpcoesRTF& opcoes = {});

// Replaces the document's content with the bytes as the rich-edit control
// takes them: RTF when they are RTF, else their Windows-1252 text (UTF-8
// after the UTF-8 mark) as plain text.
void PoeTextoRico(const QByteArray& bytes, QTextDocument* doc, const OpcoesRTF& opcoes = {});
// The same, with RTF read a piece at a time: the reading, which the caller
// takes on; plain text is put in at once, and there is none (null).
std::unique_ptr<LeituraEmPartes> ComecaTextoRico(QByteArray bytes, QTextDocument* doc, const OpcoesRTF& opcoes = {});

// Replaces the document's content with the file, as the rich-edit control
// loads it: RTF when the file is RTF, else its Windows-1252 text as plain
// text.  A file that cannot be read, or is larger than kMaiorTextoRico,
// leaves the document empty; false then.
bool CarregaTextoRico(const QString& caminho, QTextDocument* doc, const OpcoesRTF& opcoes = {});
// The file's bytes as CarregaTextoRico reads them; false (and no bytes)
// when it cannot be read or is larger than kMaiorTextoRico.
bool LeArquivoTextoRico(const QString& caminho, QByteArray* bytes);

}  // namespace platform
