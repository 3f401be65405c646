// The RTF writer: the font and colour tables, the characters and the
// paragraphs.  The body is written first, so that the tables hold only
// what it uses; the tables then go before it.
#include "platform/rtf/escritor.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <cmath>

#include "files/gravacao.h"
#include "files/texto.h"
#include "platform/fonte.h"
#include "platform/rtf/interno/escritor.h"
#include "platform/rtf/interno/leitor.h"
#include "platform/rtf/leitor.h"

namespace platform {

namespace {

// The byte of a character in Windows-1252; -1 when the code page lacks it.
int ByteAnsi(char16_t u) {
  // Below 0x80 and from 0xA0 to 0xFF the character's code is its Windows-1252 byte; only 0x80 to
  // 0x9F need the table.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  // Built once, on the first call, by decoding the bytes 0x80 to 0x9F through files::DeAnsi; a
  // character is then found by a search of its 32 entries.
  static const std::array<char16_t, 32> kAltos = [] {
    std::array<char16_t, 32> a{};
    QByteArray bytes(32, '\0');
    for (int i = 0; i < 32; ++i) bytes[i] = char(0x80 + i);
    const QString s = files::DeAnsi(bytes);
    for (int i = 0; i < 32; ++i) a[i] = s.at(i).unicode();
    return a;
  }();
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] == u) return 0x80 + i;
  return -1;
}

// Document units to twips, rounded to the nearest twip.
int Twips(double unidades) { return int(std::lround(DocParaTwips(unidades))); }

// The block's and its list's indent, in document units.
double RecuoLista(const QTextBlock& bloco) {
  const QTextList* lista = bloco.textList();
  // The block's own indent levels plus its list's, times the document's indent width: a block
  // indent of 1 and a list indent of 2 with an indent width of 40 give 120 units.
  const int niveis = bloco.blockFormat().indent() + (lista ? lista->format().indent() : 0);
  return niveis * bloco.document()->indentWidth();
}

// The family by its plain name, as every RTF reader knows it.
QString Familia(const QTextCharFormat& f, const QTextDocument& doc) {
  // The first of the font families, then the FontFamily property, then the document's default
  // font, each reduced by FamiliaSimples.
  const QStringList familias = f.fontFamilies().toStringList();
  if (!familias.isEmpty() && !familias.first().isEmpty()) return FamiliaSimples(familias.first());
  const QString familia = f.stringProperty(QTextFormat::FontFamily);
  return FamiliaSimples(familia.isEmpty() ? doc.defaultFont().family() : familia);
}

double Pontos(const QTextCharFormat& f, const QTextDocument& doc) {
  if (f.fontPointSize() > 0) return f.fontPointSize();
  // Pasted web text states its sizes in pixels.
  if (const int px = f.intProperty(QTextFormat::FontPixelSize); px > 0) return px * 72.0 / DpiDocumento();
  const double padrao = doc.defaultFont().pointSizeF();
  // A default font sized in pixels has no point size, so 12 pt is used.
  return padrao > 0 ? padrao : 12.0;
}

}  // namespace

namespace rtf_escritor {

Escritor::Escritor(const QTextDocument& doc) : doc_(doc) {
  // Font 0 is the document's own and the default: the list table's texts
  // are read in it, so it is always a Windows-1252 font.
  IndiceFonte(FamiliaSimples(doc.defaultFont().family()), 0);
}

void Escritor::Palavra(const char* palavra) {
  out_.append(palavra);
  // After a control word, a letter or digit written next needs a space before it, else the reader
  // takes it as part of the word; Literal adds that space only when this flag is set.
  delimitar_ = true;
}

void Escritor::Palavra(const char* palavra, int n) {
  out_.append(palavra);
  out_.append(QByteArray::number(n));
  delimitar_ = true;
}

void Escritor::Simbolo(const char* simbolo) {
  out_.append(simbolo);
  // A control symbol ends itself, so the next character needs no space.
  delimitar_ = false;
}

void Escritor::Literal(char c) {
  if (delimitar_) out_.append(' ');
  delimitar_ = false;
  out_.append(c);
}

void Escritor::Unicode(char16_t u) {
  Palavra("\\u", int(qint16(u)));
  out_.append('?');
  delimitar_ = false;
}

void Escritor::Byte(int b) {
  // \' followed by the byte's high and low nibbles, each looked up in kHex.
  const char s[] = {'\\', '\'', kHex[(b >> 4) & 15], kHex[b & 15], '\0'};
  Simbolo(s);
}

void Escritor::Texto(const QString& texto, Codificacao cod) {
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    switch (u) {
      case 0:
      case 0xFFFC:  // an object's place, written by its own writer
        continue;
      case u'\t':
        Palavra("\\tab");
        continue;
      case 0x2028:
        Palavra("\\line");
        continue;
      case 0x00A0:
        Simbolo("\\~");
        continue;
      case 0x00AD:
        Simbolo("\\-");
        continue;
      case 0x2011:
        Simbolo("\\_");
        continue;
      default:
        break;
    }
    if (cod == Codificacao::Simbolo || (cod == Codificacao::Outra && (u >= 0x7F || u == u'\\' || u < 0x20))) {
      Unicode(u);
      continue;
    }
    if (u == u'\\' || u == u'{' || u == u'}') {
      const char s[] = {'\\', char(u), '\0'};
      Simbolo(s);
      continue;
    }
    // Printable ASCII is written as itself.
    if (u >= 0x20 && u < 0x7F) {
      Literal(char(u));
      continue;
    }
    const int b = ByteAnsi(u);
    if (b < 0) {
      Unicode(u);
      continue;
    }
    Byte(b);
  }
}

int Escritor::IndiceFonte(const QString& nome, int charset) {
  // The NUL between name and charset keeps keys apart that plain joining would merge: "A" with
  // charset 10 and "A1" with charset 0 would both be "A10".
  const QString chave = nome + QChar(0) + QString::number(charset);
  auto it = indiceFonte_.constFind(chave);
  if (it != indiceFonte_.constEnd()) return it.value();
  const int n = int(fontes_.size());
  fontes_ << Fonte{nome, charset};
  const int cp = rtf_interno::CodepageDoCharset(charset);
  // Codepage 42 is written as Simbolo, 0 or 1252 as Ansi, any other as Outra; Texto uses this
  // choice for every run in the font.
  codificacoes_ << (cp == 42 ? Codificacao::Simbolo
                    : (cp == 0 || cp == 1252) ? Codificacao::Ansi : Codificacao::Outra);
  indiceFonte_.insert(chave, n);
  return n;
}

int Escritor::IndiceCor(const QColor& cor) {
  // Alpha is dropped, so colours differing only in alpha share one entry.
  const QRgb rgb = cor.rgb() & 0xFFFFFF;
  auto it = indiceCor_.constFind(rgb);
  if (it != indiceCor_.constEnd()) return it.value();
  cores_ << QColor(rgb);
  // The index is counted after the append, so the first colour is 1 and 0 stays the automatic
  // colour, matching the empty first entry of the header's colour table.
  const int n = int(cores_.size());  // 0 is the automatic colour
  indiceCor_.insert(rgb, n);
  return n;
}

void Escritor::Caracteres(const QTextCharFormat& f) {
  rtf_interno::Caractere c;
  c.fonte = IndiceFonte(Familia(f, doc_), f.hasProperty(rtf::kCharset) ? f.intProperty(rtf::kCharset) : 0);
  // Half points, limited to 2 through 3276: 10.5 pt gives 21.
  c.meiosPontos = std::clamp(int(std::lround(Pontos(f, doc_) * 2)), 2, 3276);
  // Any weight above Medium counts as bold, so DemiBold and heavier write \b.
  c.negrito = f.fontWeight() > QFont::Medium;
  c.italico = f.fontItalic();
  c.sublinhado = f.fontUnderline();
  c.riscado = f.fontStrikeOut();
  c.maiusculas = f.fontCapitalization() == QFont::AllUppercase;
  c.versalete = f.fontCapitalization() == QFont::SmallCaps;
  if (f.foreground().style() != Qt::NoBrush) c.cor = IndiceCor(f.foreground().color());
  if (f.background().style() != Qt::NoBrush) c.fundo = IndiceCor(f.background().color());
  if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) c.vertical = 1;
  if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) c.vertical = 2;

  // Only what differs from the last format written goes out: two runs that differ only in italics
  // write just \i or \i0 between them.
  rtf_interno::Caractere& e = estado_;
  if (c.fonte != e.fonte) Palavra("\\f", c.fonte);
  if (c.meiosPontos != e.meiosPontos) Palavra("\\fs", c.meiosPontos);
  if (c.negrito != e.negrito) Palavra(c.negrito ? "\\b" : "\\b0");
  if (c.italico != e.italico) Palavra(c.italico ? "\\i" : "\\i0");
  if (c.sublinhado != e.sublinhado) Palavra(c.sublinhado ? "\\ul" : "\\ulnone");
  if (c.riscado != e.riscado) Palavra(c.riscado ? "\\strike" : "\\strike0");
  if (c.maiusculas != e.maiusculas) Palavra(c.maiusculas ? "\\caps" : "\\caps0");
  if (c.versalete != e.versalete) Palavra(c.versalete ? "\\scaps" : "\\scaps0");
  if (c.cor != e.cor) Palavra("\\cf", c.cor);
  if (c.fundo != e.fundo) Palavra("\\highlight", c.fundo);
  if (c.vertical != e.vertical) Palavra(c.vertical == 1 ? "\\super" : c.vertical == 2 ? "\\sub" : "\\nosupersub");
  e = c;
}

void Escritor::Paragrafo(const QTextBlock& bloco, bool naTabela) {
  const QTextBlockFormat bf = bloco.blockFormat();
  Palavra("\\pard");
  if (naTabela) Palavra("\\intbl");
  // AlignAbsolute is masked off so an absolute right alignment still writes \qr; left alignment
  // writes nothing.
  const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
  if (h == Qt::AlignRight || h == Qt::AlignTrailing) Palavra("\\qr");
  else if (h == Qt::AlignHCenter) Palavra("\\qc");
  else if (h == Qt::AlignJustify) Palavra("\\qj");
  // Zero indents and spacings are left out, since \pard has already reset them.
  const RecuosRTF r = RecuosDe(bloco);
  if (r.esquerdo) Palavra("\\li", r.esquerdo);
  if (r.direito) Palavra("\\ri", r.direito);
  if (r.primeiraLinha) Palavra("\\fi", r.primeiraLinha);
  if (const int sb = Twips(bf.topMargin())) Palavra("\\sb", sb);
  if (const int sa = Twips(bf.bottomMargin())) Palavra("\\sa", sa);
  switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      // A proportional height in percent becomes 240ths of a line: 150% gives \sl360\slmult1.
      if (const int sl = int(std::lround(bf.lineHeight() * 240 / 100)); sl > 0) {
        Palavra("\\sl", sl);
        Palavra("\\slmult1");
      }
      break;
    case QTextBlockFormat::FixedHeight:
      if (const int sl = Twips(bf.lineHeight()); sl > 0) {
        // An exact height is written as a negative \sl, a minimum height as a positive one.
        Palavra("\\sl", -sl);
        Palavra("\\slmult0");
      }
      break;
    case QTextBlockFormat::MinimumHeight:
      if (const int sl = Twips(bf.lineHeight()); sl > 0) {
        Palavra("\\sl", sl);
        Palavra("\\slmult0");
      }
      break;
    default:
      break;
  }
  for (const QTextOption::Tab& t : bf.tabPositions()) {
    // A left tab needs no type word, only its \tx.
    if (t.type == QTextOption::RightTab) Palavra("\\tqr");
    else if (t.type == QTextOption::CenterTab) Palavra("\\tqc");
    else if (t.type == QTextOption::DelimiterTab) Palavra("\\tqdec");
    Palavra("\\tx", Twips(t.position));
  }
  if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) Palavra("\\pagebb");
  if (const QTextList* lista = bloco.textList()) MarcaLista(bloco, lista);
}

void Escritor::Bloco(const QTextBlock& bloco, bool naTabela, const char* fim) {
  Paragrafo(bloco, naTabela);
  bool vazio = true;
  for (auto it = bloco.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    const QTextCharFormat f = fr.charFormat();
    // One image fragment can hold several object characters; each is written as its own picture.
    if (f.isImageFormat()) {
      for (qsizetype i = 0; i < fr.text().size(); ++i) Figura(f.toImageFormat());
    } else {
      Caracteres(f);
      // The run is encoded the way its font was registered; estado_.fonte is the font Caracteres
      // has just written.
      Texto(fr.text(), codificacoes_[estado_.fonte]);
    }
    vazio = false;
  }
  if (vazio) {
    // An empty paragraph takes its height from its mark; the first one of
    // a table cell holds the cell's format there instead.
    const QTextTable* tabela = qobject_cast<const QTextTable*>(QTextCursor(bloco).currentFrame());
    const bool inicioCelula = tabela && tabela->cellAt(bloco.position()).firstPosition() == bloco.position();
    if (!inicioCelula) Caracteres(bloco.charFormat());
  }
  if (*fim) {
    Palavra(fim);
    if (qstrcmp(fim, "\\cell") != 0) out_.append("\r\n");
  }
}

void Escritor::Conteudo(QTextFrame::iterator it, bool naTabela, const QTextBlock& ultimo, const char* fimUltimo) {
  for (; !it.atEnd(); ++it) {
    if (QTextFrame* quadro = it.currentFrame()) {
      // Only a table outside any table is written as a table; a table inside a cell, or any other
      // frame, gives its blocks to the enclosing content.
      if (auto* tabela = qobject_cast<QTextTable*>(quadro); tabela && !naTabela)
        Tabela(tabela);
      else
        Conteudo(quadro->begin(), naTabela, ultimo, fimUltimo);  // its paragraphs as ours
      continue;
    }
    const QTextBlock b = it.currentBlock();
    const bool quebraDepois = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter;
    // The document's last block ends with fimUltimo, which Escreve passes empty, so that block is
    // not closed by \par; any other block ends with \page when a break follows it, else with \par.
    Bloco(b, naTabela, b == ultimo ? fimUltimo : quebraDepois ? "\\page" : "\\par");
  }
}

QByteArray Escritor::Cabecalho() {
  QByteArray corpo;
  // The body is moved aside so the header can be written through the same helpers into out_, then
  // swapped back, leaving out_ holding the body again.
  corpo.swap(out_);
  const QByteArray listas = TabelaListas();
  out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (int i = 0; i < fontes_.size(); ++i) {
    Palavra("{\\f", i);
    Palavra("\\fnil\\fcharset", fontes_[i].charset);
    // The name as a reader takes it back: no ";" (the end of an entry), no
    // control characters, no blanks at either end.
    QString nome = fontes_[i].nome;
    nome.removeIf([](QChar c) { return c == u';' || c.unicode() < 0x20; });
    nome = nome.trimmed();
    Texto(nome, codificacoes_[i] == Codificacao::Simbolo ? Codificacao::Ansi : codificacoes_[i]);
    Simbolo(";}");
  }
  out_.append("}\r\n{\\colortbl;");
  for (const QColor& c : cores_) {
    out_.append("\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                QByteArray::number(c.blue()) + ';');
  }
  out_.append("}\r\n");
  out_.append(listas);
  QByteArray cabecalho;
  cabecalho.swap(out_);
  out_.swap(corpo);
  return cabecalho;
}

QByteArray Escritor::Escreve() {
  // Room for twice the character count, at least 1024 bytes.
  out_.reserve(std::max<qsizetype>(1024, doc_.characterCount() * 2));
  // The body goes first, filling the font and colour tables; the header is built from them
  // afterwards and put before it.
  Conteudo(doc_.rootFrame()->begin(), false, doc_.lastBlock(), "");
  const QByteArray cabecalho = Cabecalho();
  QByteArray rtf;
  rtf.reserve(cabecalho.size() + out_.size() + 4);
  rtf.append(cabecalho);
  rtf.append(out_);
  // Closes the group that {\rtf1 opens in the header.
  rtf.append("}\r\n");
  return rtf;
}

}  // namespace rtf_escritor

QByteArray EscreveRTF(const QTextDocument& doc) { return rtf_escritor::Escritor(doc).Escreve(); }

bool GravaTextoRico(const QString& caminho, const QTextDocument& doc, QString* erro) {
  try {
    files::GravaInteiro(caminho, EscreveRTF(doc));
  } catch (const files::IoError& falha) {
    // The write failure's message goes to erro when one is given; an exception of another type is
    // not caught here.
    if (erro) *erro = QString::fromLatin1(falha.what());
    return false;
  }
  return true;
}

RecuosRTF RecuosDe(const QTextBlock& bloco) {
  const QTextBlockFormat bf = bloco.blockFormat();
  RecuosRTF r;
  r.direito = Twips(bf.rightMargin());
  const double recuo = RecuoLista(bloco);
  if (bloco.textList()) {
    // What the reader kept, while the margin still shows it.
    const int li = bf.intProperty(rtf::kRecuoEsquerdoTwips);
    const int fi = bf.intProperty(rtf::kPrimeiraLinhaTwips);
    const RecuosDesenhados desenho = DesenhoDaLista(li, fi, recuo);
    const bool guardado =
        bf.hasProperty(rtf::kRecuoEsquerdoTwips) && std::abs(desenho.margem - bf.leftMargin()) < 0.01;
    r.esquerdo = guardado ? li : Twips(bf.leftMargin() + recuo);
    const bool fiGuardado = guardado && bf.hasProperty(rtf::kPrimeiraLinhaTwips) &&
                            std::abs(desenho.primeiraLinha - bf.textIndent()) < 0.01;
    r.primeiraLinha = fiGuardado ? fi : Twips(bf.textIndent()) - kLugarDoMarcadorTwips;
  } else {
    r.esquerdo = Twips(bf.leftMargin() + recuo);
    r.primeiraLinha = Twips(bf.textIndent());
  }
  return r;
}

void DefineRecuos(const QTextBlock& bloco, const RecuosRTF& recuos) {
  if (!bloco.isValid()) return;
  QTextBlockFormat bf = bloco.blockFormat();
  // The same limits as the reader, within plus or minus 31680 twips.
  const int li = std::clamp(recuos.esquerdo, -31680, 31680);
  const int fi = std::clamp(recuos.primeiraLinha, -31680, 31680);
  bf.setRightMargin(TwipsParaDoc(std::clamp(recuos.direito, 0, 31680)));
  // Indent levels are cleared so the margins alone carry the block's indent, and RecuoLista then
  // adds only the list's own levels.
  bf.setIndent(0);
  if (bloco.textList()) {
    const double recuoLista = bloco.textList()->format().indent() * bloco.document()->indentWidth();
    const RecuosDesenhados desenho = DesenhoDaLista(li, fi, recuoLista);
    bf.setLeftMargin(desenho.margem);
    bf.setTextIndent(desenho.primeiraLinha);
    bf.setProperty(rtf::kRecuoEsquerdoTwips, li);
    bf.setProperty(rtf::kPrimeiraLinhaTwips, fi);
  } else {
    bf.setLeftMargin(TwipsParaDoc(std::max(0, li)));
    // The first line never starts left of the edge: a left indent of 720 with a first line of
    // -1000 gives a text indent of -720 twips.
    bf.setTextIndent(TwipsParaDoc(std::max(fi, -std::max(0, li))));
    bf.clearProperty(rtf::kRecuoEsquerdoTwips);
    bf.clearProperty(rtf::kPrimeiraLinhaTwips);
  }
  // A cursor on the block applies the format to that block.
  QTextCursor(bloco).setBlockFormat(bf);
}

}  // namespace platform
