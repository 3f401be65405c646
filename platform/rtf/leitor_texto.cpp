// The RTF reader's text: bytes decoded by the font's code page (Symbol and
// Wingdings by their glyphs), runs in their character formats, paragraphs,
// list paragraphs, table cells and pictures going into the document.
#include <QHash>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "files/texto.h"
#include "platform/rtf/interno/leitor.h"
#include "platform/rtf/leitor.h"

namespace platform {

using namespace rtf_interno;

namespace {

// The code page of an RTF charset; 0 for the document's own.
int CodepageDe(int charset) {
  // Charsets not listed here return 0, so Decodifica falls back to the \ansicpg code page. Charset
  // 2 gives 42, which Decodifica treats as a glyph font rather than as a code page.
  switch (charset) {
    case 0: return 1252;
    case 2: return 42;  // symbol
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
  }
}

// Builds the name handed to QStringDecoder. Any code page not listed becomes "windows-" plus its
// number, e.g. 1251 gives "windows-1251". A name Qt does not know yields an invalid decoder, which
// Decodifica caches as null and answers with files::DeAnsi.
QByteArray NomeCodificacao(int cp) {
  switch (cp) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1361: return "johab";
    case 10000: return "macintosh";
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    default: return "windows-" + QByteArray::number(cp);
  }
}

// The Symbol and Wingdings glyphs that documents use, in Unicode.
QChar DeSimbolo(uchar b, bool wingdings) {
  // In Wingdings every byte not listed becomes U+2022, so an unknown list bullet still shows as a
  // bullet.
  if (wingdings) {
    switch (b) {
      case 0x6C: return QChar(0x25CF);
      case 0x6E: return QChar(0x25A0);
      case 0x71: return QChar(0x2751);
      case 0x76: return QChar(0x2756);
      case 0xA7: return QChar(0x25AA);
      case 0xD8: return QChar(0x27A2);
      case 0xFC: return QChar(0x2713);
      default: return QChar(0x2022);
    }
  }
  // Each string holds 26 letters in byte order, so the index b - 0x41 or b - 0x61 stays within
  // 0..25 and the terminating zero is never read.
  static const char16_t kGregas[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  static const char16_t kGregasMin[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  if (b >= 0x41 && b <= 0x5A) return QChar(kGregas[b - 0x41]);
  if (b >= 0x61 && b <= 0x7A) return QChar(kGregasMin[b - 0x61]);
  switch (b) {
    case 0xA3: return QChar(0x2264);
    case 0xA5: return QChar(0x221E);
    case 0xAC: return QChar(0x2190);
    case 0xAD: return QChar(0x2191);
    case 0xAE: return QChar(0x2192);
    case 0xAF: return QChar(0x2193);
    case 0xB0: return QChar(0x00B0);
    case 0xB1: return QChar(0x00B1);
    case 0xB3: return QChar(0x2265);
    case 0xB4: return QChar(0x00D7);
    case 0xB6: return QChar(0x2202);
    case 0xB7: return QChar(0x2022);
    case 0xB8: return QChar(0x00F7);
    case 0xB9: return QChar(0x2260);
    case 0xBB: return QChar(0x2248);
    case 0xC6: return QChar(0x2205);
    case 0xCE: return QChar(0x2208);
    case 0xD6: return QChar(0x221A);
    case 0xE5: return QChar(0x2211);
    case 0xF2: return QChar(0x222B);
    // Other bytes below 0x80 pass through as the same character; higher bytes not listed become
    // U+2022.
    default: return b < 0x80 ? QChar(b) : QChar(0x2022);
  }
}

}  // namespace

namespace rtf_interno {

// Lets reader code outside this file map charsets the same way Decodifica does.
int CodepageDoCharset(int charset) { return CodepageDe(charset); }

// Handles one literal byte that has already been consumed from b_, so pos_ points just past it.
// Inside \pict, bytes are hex digits paired into picture data. Elsewhere a tab is emitted on its
// own, and any other byte starts a run that is gathered undecoded into bytes_.
void Leitor::ByteTexto(uchar ch) {
  if (pular_ > 0) {
    --pular_;
    return;
  }
  Grupo& gr = g();
  if (gr.destino == Destino::Figura) {
    // Any byte that is not a hex digit, such as a space or line break inside the hex dump, gives
    // -1 and is skipped without disturbing a half-read pair.
    const int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                                             : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
    if (d < 0) return;
    // nibble_ holds the high half of a byte between calls: "8" then "9" append 0x89. A lone digit
    // left at the end is dropped when InsereFigura or a new \pict resets nibble_ to -1.
    if (nibble_ < 0) {
      nibble_ = d;
    } else {
      figura_.dados.append(char(nibble_ * 16 + d));
      nibble_ = -1;
    }
    return;
  }
  if (ch == '\t') {
    // The pending bytes are decoded first, so the tab lands after them rather than before.
    DescarregaBytes();
    Emite(QStringLiteral("\t"));
    return;
  }
  // Plain runs are decoded in one piece when they end, or when the piece
  // being read does.
  const qsizetype inicio = pos_ - 1;  // ch
  // Scans ahead to the next backslash, brace, line break, tab or NUL, or to ate_ (where the piece
  // being read ends). This takes a whole run in one call instead of one byte per call.
  while (pos_ < n_ && pos_ < ate_) {
    const uchar c = uchar(b_[pos_]);
    if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n' || c == '\t' || c == 0) break;
    ++pos_;
  }
  // Bytes are only gathered here; decoding waits for DescarregaBytes, so a character of several
  // bytes split between calls is still decoded in one piece.
  bytes_.append(b_ + inicio, pos_ - inicio);
}

// Picks the code page from the font in force. While the font table is read, that is the font being
// defined; otherwise it is the group's font or \deff. A font's \cpg wins over its charset, and 0
// falls back to \ansicpg.
QString Leitor::Decodifica(const QByteArray& bytes) {
  int charset = -1, cp = 0;
  const Fonte* f = nullptr;
  if (g().destino == Destino::Fontes) {
    auto it = fontes_.constFind(fonteAtual_);
    if (it != fontes_.constEnd()) f = &it.value();
  } else {
    f = FonteDe(g().c.fonte);
  }
  if (f) {
    charset = f->charset;
    cp = f->codepage ? f->codepage : CodepageDe(charset);
  }
  if (cp == 0) cp = ansicpg_;
  // A symbol font's name is plain text, not its glyphs.
  if (cp == 42 && g().destino == Destino::Fontes) cp = 1252;
  // Symbol fonts map each byte to a glyph. A Wingdings font is recognised by its name, ignoring
  // case.
  if (cp == 42) {
    const bool wingdings = f && f->nome.contains(QLatin1String("wingdings"), Qt::CaseInsensitive);
    QString s;
    s.reserve(bytes.size());
    for (char c : bytes) s.append(DeSimbolo(uchar(c), wingdings));
    return s;
  }
  // Code page 1252, and 0 when no \ansicpg set a code page, go through files::DeAnsi without a
  // decoder.
  if (cp == 1252 || cp == 0) return files::DeAnsi(bytes);
  // Decoders are cached per code page, including a null entry for a name Qt rejects, so each page
  // is set up once per reader.
  auto it = decodificadores_.find(cp);
  if (it == decodificadores_.end()) {
    auto dec = std::make_shared<QStringDecoder>(NomeCodificacao(cp).constData());
    it = decodificadores_.insert(cp, dec->isValid() ? dec : nullptr);
  }
  if (!it.value()) return files::DeAnsi(bytes);
  QStringDecoder& dec = *it.value();
  // resetState drops any partial character left over from the previous run, so each run decodes on
  // its own.
  dec.resetState();
  QString s = dec.decode(bytes);
  // A run that does not decode cleanly in its code page is read again by files::DeAnsi instead.
  return dec.hasError() ? files::DeAnsi(bytes) : s;
}

// Turns the bytes gathered by ByteTexto and Simbolo into text for the current destination.
void Leitor::DescarregaBytes() {
  if (bytes_.isEmpty()) return;
  // The buffers keep their room from run to run.
  const QString s = pilha_.empty() ? QString() : Decodifica(bytes_);
  bytes_.truncate(0);
  if (pilha_.empty()) return;
  Emite(s);
}

// Sends decoded text to whatever the current group's destination collects: document text, font
// names, colour entries, a list marker, a \pn prefix or suffix, or a list level's text. Any other
// destination drops it.
void Leitor::Emite(const QString& s) {
  Grupo& gr = g();
  switch (gr.destino) {
    case Destino::Texto:
      EmiteTexto(s);
      break;
    case Destino::Fontes:
      for (QChar c : s) {
        // A semicolon closes a font entry, and its name is trimmed of surrounding spaces.
        if (c == u';') {
          TabelasMudaram();
          Fonte& f = fontes_[fonteAtual_];
          f.nome = f.nome.trimmed();
        } else if (fontes_.size() < kMaxFontes || fontes_.contains(fonteAtual_)) {
          TabelasMudaram();
          fontes_[fonteAtual_].nome.append(c);
        }
      }
      break;
    case Destino::Cores:
      for (QChar c : s) {
        // The components come from \red, \green and \blue before the semicolon. Only the semicolon
        // adds an entry, and entries stop at kMaxCores.
        if (c != u';' || cores_.size() >= kMaxCores) continue;
        TabelasMudaram();
        // An entry with no component set, such as the leading ";" of a colour table, becomes an
        // invalid QColor, which NovoFormato treats as no colour. Components are clamped, so
        // \red300 gives 255.
        if (r_ < 0 && gr_ < 0 && bl_ < 0)
          cores_ << QColor();
        else
          cores_ << QColor(std::clamp(r_, 0, 255), std::clamp(gr_, 0, 255), std::clamp(bl_, 0, 255));
        // Components are reset so that the next entry does not inherit these.
        r_ = gr_ = bl_ = -1;
      }
      break;
    case Destino::MarcaLista:
      marca_ += s;
      break;
    case Destino::PnAntes:
      gr.p.pnAntes += s;
      break;
    case Destino::PnDepois:
      gr.p.pnDepois += s;
      break;
    case Destino::NivelTexto:
      // Level text goes to the last level of the last list, which is the one whose \listlevel
      // group is open.
      if (!listas_.isEmpty() && !listas_.last().niveis.isEmpty()) listas_.last().niveis.last().texto += s;
      break;
    default:
      break;
  }
}

// Appends text to the current run, a stretch of text in one character format; the run is handed to
// the builder when the format changes.
void Leitor::EmiteTexto(const QString& s) {
  const Caractere& c = g().c;
  // Hidden text (\v) is dropped entirely and adds nothing to the paragraph's character count.
  if (c.oculto) return;
  if (!marca_.isEmpty()) {
    // The marker text of a list the reader does not know is shown as text.
    const QString marca = marca_;
    marca_.clear();
    InfoLista& info = info_;
    if (!InfoListaDe(g().p, &info)) EmiteTexto(marca);
  }
  // A change of character state closes the run built so far. The comparison is written as !(==),
  // which is the form the reader's comparison takes here.
  if (!(c == runEstado_) && !run_.isEmpty()) DescarregaRun();
  runEstado_ = c;
  run_ += s;
  // Counts characters for the long-paragraph split in QuebraLinha. Each call adds at most 1 << 20.
  caracteresParagrafo_ += int(std::min<qsizetype>(s.size(), 1 << 20));
}

// A negative number means the \deff font. A number missing from the table also falls back to
// \deff, and null is returned when that font is missing too.
const Fonte* Leitor::FonteDe(int n) const {
  auto it = fontes_.constFind(n < 0 ? deff_ : n);
  if (it == fontes_.constEnd() && n >= 0) it = fontes_.constFind(deff_);
  return it == fontes_.constEnd() ? nullptr : &it.value();
}

QColor Leitor::Cor(int indice) const {
  // A negative or out-of-range index gives an invalid QColor, which callers take as no colour.
  if (indice < 0 || indice >= cores_.size()) return {};
  return cores_[indice];
}

// Keeps up to eight built formats in a small ring, looked up linearly by character state. Once the
// ring is full, each new format replaces the oldest entry, with proximoFormato_ cycling 0..7.
QTextCharFormat Leitor::Formato(const Caractere& c) const {
  constexpr size_t kGuardados = 8;
  for (const FormatoFeito& feito : formatos_)
    if (feito.c == c) return feito.formato;
  FormatoFeito novo{c, NovoFormato(c)};
  if (formatos_.size() < kGuardados) {
    formatos_.push_back(novo);
  } else {
    formatos_[proximoFormato_] = novo;
    proximoFormato_ = (proximoFormato_ + 1) % kGuardados;
  }
  return novo.formato;
}

QTextCharFormat Leitor::NovoFormato(const Caractere& c) const {
  QTextCharFormat f;
  if (const Fonte* fonte = FonteDe(c.fonte); fonte && !fonte->nome.isEmpty()) {
    f.setFontFamilies(QStringList{fonte->nome});
    f.setProperty(rtf::kCharset, fonte->charset);
  }
  // Sizes are in half-points: \fs24 gives 12 pt. The clamp keeps the result between 1 and 1638 pt.
  f.setFontPointSize(std::clamp(c.meiosPontos, 2, 3276) / 2.0);
  f.setFontWeight(c.negrito ? QFont::Bold : QFont::Normal);
  f.setFontItalic(c.italico);
  f.setFontUnderline(c.sublinhado);
  f.setFontStrikeOut(c.riscado);
  if (QColor cor = Cor(c.cor); cor.isValid()) f.setForeground(cor);
  // Colour index 0 means no background, so only positive indices are applied.
  if (QColor fundo = Cor(c.fundo); c.fundo > 0 && fundo.isValid()) f.setBackground(fundo);
  // vertical is 1 for superscript, 2 for subscript and 0 for neither, as set by \super, \sub and
  // \nosupersub.
  if (c.vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (c.vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  // All capitals take precedence over small capitals when both are on.
  if (c.maiusculas) f.setFontCapitalization(QFont::AllUppercase);
  else if (c.versalete) f.setFontCapitalization(QFont::SmallCaps);
  return f;
}

// Pushes what has been read so far into the document when a reading piece ends, so text shows
// without waiting for its paragraph to end.
void Leitor::EntregaTexto() {
  // A table's text is gathered until its row ends in any case.
  if (pilha_.empty() || g().destino != Destino::Texto || g().p.naTabela) return;
  // A byte of a character of two or more bytes (from 0x80 up) waits for
  // the rest of its character.
  if (bytes_.isEmpty() || uchar(bytes_.back()) < 0x80) DescarregaBytes();
  DescarregaRun();
}

void Leitor::DescarregaRun() {
  if (run_.isEmpty()) return;
  // The document copies the text; run_ keeps its room for the next run.
  construtor_.Texto(run_, Formato(runEstado_), pilha_.empty() ? Paragrafo() : g().p);
  run_.truncate(0);
}

// Works out whether paragraph p belongs to a list. If it does, fills in the list format and a key
// that groups its paragraphs. \ls lists are tried first and \pn numbering second. Returns false
// when neither applies.
bool Leitor::InfoListaDe(const Paragrafo& p, InfoLista* info) const {
  if (p.ls > 0) {
    // The level is clamped to 0..8, and the indent is level + 1, so \ilvl0 gives indent 1.
    const int nivel = std::clamp(p.ilvl, 0, 8);
    QTextListFormat f;
    f.setStyle(QTextListFormat::ListDisc);
    f.setIndent(nivel + 1);
    // \ls names an override, the override names a list id, and the id gives the list's index in
    // listas_. If any link is missing, the disc style stays.
    const int indice = indiceLista_.value(sobreposicoes_.value(p.ls, -1), -1);
    if (indice >= 0 && nivel < listas_[indice].niveis.size()) {
      const NivelDef& nd = listas_[indice].niveis[nivel];
      QString t = nd.texto;
      if (!t.isEmpty()) t = t.mid(1, t.at(0).unicode());
      switch (nd.nfc) {
        case 0: f.setStyle(QTextListFormat::ListDecimal); break;
        case 1: f.setStyle(QTextListFormat::ListUpperRoman); break;
        case 2: f.setStyle(QTextListFormat::ListLowerRoman); break;
        case 3: f.setStyle(QTextListFormat::ListUpperAlpha); break;
        case 4: f.setStyle(QTextListFormat::ListLowerAlpha); break;
        case 23:
        case 255:
          if (t == QLatin1String("o")) f.setStyle(QTextListFormat::ListCircle);
          else if (t == QString(QChar(0x25AA)) || t == QString(QChar(0xA7)) || t == QString(QChar(0xF0A7)) ||
                   t == QString(QChar(0xF06E)) || t == QString(QChar(0xF071)))
            f.setStyle(QTextListFormat::ListSquare);
          break;
        default: f.setStyle(QTextListFormat::ListDecimal);
      }
      if (nd.nfc != 23 && nd.nfc != 255) {
        qsizetype primeiro = -1, ultimo = -1;
        for (qsizetype i = 0; i < t.size(); ++i)
          if (t.at(i).unicode() < 9) {
            if (primeiro < 0) primeiro = i;
            ultimo = i;
          }
        if (primeiro >= 0) {
          f.setNumberPrefix(t.left(primeiro));
          f.setNumberSuffix(t.mid(ultimo + 1));
        }
      }
    }
    // The key ties every paragraph of the same override and level to one list.
    info->chave = QStringLiteral("ls:%1:%2").arg(p.ls).arg(nivel);
    info->formato = f;
    return true;
  }
  // pnTipo is 0 for no list, 1 for bullets and 2 for numbering.
  if (p.pnTipo == 0) return false;
  QTextListFormat f;
  f.setIndent(std::clamp(p.pnNivel, 1, 9));
  if (p.pnTipo == 1) {
    f.setStyle(QTextListFormat::ListDisc);
  } else {
    f.setStyle(p.pnEstilo);
    f.setNumberPrefix(p.pnAntes);
    // Numbering with no text after the number gets "." as its suffix.
    f.setNumberSuffix(p.pnDepois.isEmpty() ? QStringLiteral(".") : p.pnDepois);
  }
  // grupoPn_ grows with each paragraph that is not in a list (see FimParagrafo), so \pn paragraphs
  // separated by plain text start a new list.
  info->chave = QStringLiteral("pn:%1:%2:%3").arg(grupoPn_).arg(p.pnTipo).arg(int(p.pnEstilo));
  info->formato = f;
  return true;
}

// Flushes pending bytes, a stray marker and the current run before a paragraph, cell, row or
// picture is added. It then hands the current character format to DefineFormatoMarca.
void Leitor::AntesDaEstrutura() {
  DescarregaBytes();
  if (!marca_.isEmpty() && g().destino == Destino::Texto) {
    const QString marca = marca_;
    marca_.clear();
    InfoLista& info = info_;
    if (!InfoListaDe(g().p, &info)) EmiteTexto(marca);
  }
  DescarregaRun();
  construtor_.DefineFormatoMarca(Formato(g().c));
}

void Leitor::QuebraLinha() {
  // A soft line break in text past caracteresPorParagrafo_ characters splits the paragraph
  // instead, but only outside tables and lists. A limit of 0 turns the split off.
  if (caracteresPorParagrafo_ > 0 && caracteresParagrafo_ >= caracteresPorParagrafo_ &&
      g().destino == Destino::Texto && !g().p.naTabela && marca_.isEmpty() && !InfoListaDe(g().p, &info_)) {
    AntesDaEstrutura();
    construtor_.ParteDoParagrafo(g().p);
    caracteresParagrafo_ = 0;
    return;
  }
  // Otherwise \line becomes a line separator inside the same paragraph.
  Emite(QString(QChar::LineSeparator));
}

// Only the text destination ends paragraphs; the character counter restarts for QuebraLinha.
void Leitor::FimParagrafo(bool pagina) {
  if (g().destino != Destino::Texto) return;
  caracteresParagrafo_ = 0;
  AntesDaEstrutura();
  InfoLista& info = info_;
  const bool temLista = InfoListaDe(g().p, &info);
  if (!temLista) ++grupoPn_;
  if (pagina)
    construtor_.QuebraPagina(g().p, temLista ? &info : nullptr);
  else
    construtor_.FimParagrafo(g().p, temLista ? &info : nullptr);
  // The marker belonged to the paragraph that just ended.
  marca_.clear();
}

// The paragraph is copied with naTabela set, so the cell's content counts as table text even
// without \intbl.
void Leitor::Celula() {
  if (g().destino != Destino::Texto) return;
  caracteresParagrafo_ = 0;
  AntesDaEstrutura();
  Paragrafo p = g().p;
  p.naTabela = true;
  InfoLista& info = info_;
  const bool temLista = InfoListaDe(p, &info);
  construtor_.Celula(p, temLista ? &info : nullptr);
  marca_.clear();
}

// figura_ and nibble_ are reset first, so the next \pict starts clean even when this picture is
// not placed.
void Leitor::InsereFigura() {
  DadosFigura f = std::move(figura_);
  figura_ = DadosFigura();
  nibble_ = -1;
  if (g().destino != Destino::Texto) return;
  AntesDaEstrutura();
  // Each picture within the picture limits and what the document's budget
  // has left.
  QSize natural;
  // The pixel limit is the smaller of kMaiorAreaFigura and the bytes left in memoriaFiguras_
  // divided by kBytesPorPixel. natural gives the size used for the frame when no image comes back.
  QImage img = DecodificaFigura(f, std::min(kMaiorAreaFigura, memoriaFiguras_ / kBytesPorPixel), &natural);
  // An image larger than the remaining budget is dropped; a kept image spends its bytes, so later
  // pictures get less.
  if (!img.isNull() && img.sizeInBytes() > memoriaFiguras_) img = QImage();
  if (!img.isNull()) memoriaFiguras_ -= img.sizeInBytes();
  const QSizeF twips = TamanhoFiguraTwips(f, img.isNull() ? natural : img.size());
  const QSizeF tamanho(TwipsParaDoc(twips.width()), TwipsParaDoc(twips.height()));
  if (img.isNull()) {
    // What cannot be decoded, or is over a limit, keeps its place as an
    // empty grey frame of its declared size.
    img = QImage(8, 8, QImage::Format_RGB32);
    img.fill(QColor(235, 235, 235));
  }
  // Each picture gets a distinct resource name from the counter figuras_.
  const QString nome = QStringLiteral("rtfpict:%1").arg(++figuras_);
  doc_->addResource(QTextDocument::ImageResource, QUrl(nome), img);
  QTextImageFormat fmt;
  fmt.setName(nome);
  fmt.setWidth(tamanho.width());
  fmt.setHeight(tamanho.height());
  // The raw data, type and measures travel in the format's properties, alongside the image that is
  // displayed.
  fmt.setProperty(rtf::kFiguraDados, f.dados);
  fmt.setProperty(rtf::kFiguraTipo, f.tipo);
  fmt.setProperty(rtf::kFiguraMedidas,
                  QVariant::fromValue(QList<int>{f.picw, f.pich, f.goalw, f.goalh, f.escalaX, f.escalaY}));
  if (f.tipo == "wbitmap")
    fmt.setProperty(rtf::kFiguraBitmap, QVariant::fromValue(QList<int>{f.wbmBits, f.wbmLarguraBytes}));
  construtor_.Imagem(fmt, g().p);
}

void Leitor::Simbolo(char ch) {
  // Control symbols after the final closing brace are ignored.
  if (pilha_.empty()) return;
  switch (ch) {
    // \* only flags the next control word; Palavra reads and clears asterisco_.
    case '*':
      asterisco_ = true;
      return;
    case '\\':
    case '{':
    case '}':
      // Escaped braces and backslashes are literal text and are gathered like other bytes; in
      // picture data they carry nothing.
      if (g().destino == Destino::Figura) return;
      bytes_.append(ch);
      return;
    case '~':
      DescarregaBytes();
      Emite(QString(QChar(0x00A0)));
      return;
    case '-':
      DescarregaBytes();
      Emite(QString(QChar(0x00AD)));
      return;
    case '_':
      DescarregaBytes();
      Emite(QString(QChar(0x2011)));
      return;
    // A backslash before a line break ends the paragraph, as \par does.
    case '\r':
    case '\n':
      FimParagrafo(false);
      return;
    case '\t':
      DescarregaBytes();
      Emite(QStringLiteral("\t"));
      return;
    default:
      return;
  }
}

}  // namespace rtf_interno

}  // namespace platform
