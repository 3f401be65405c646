// The RTF writer's structures: tables, lists and pictures.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/imagem_limitada.h"
#include "platform/rtf/interno/escritor.h"
#include "platform/rtf/interno/leitor.h"
#include "platform/rtf/leitor.h"

namespace platform::rtf_escritor {

namespace {

int Twips(double unidades) { return int(std::lround(DocParaTwips(unidades))); }

// The JPEG quality a photograph without bytes of its own is written at: a
// camera's or a web page's own, about.
constexpr int kQualidadeJPEG = 85;

// The text width of a printed page (a Letter page less margins of an inch),
// in twips: what a table whose widths follow its text is written to fill.
constexpr int kLarguraTextoPaginaTwips = 9360;

// Every edge of a bordered table's row and cells.
const char kBordasLinha[] =
    "\\trbrdrt\\brdrs\\brdrw10\\trbrdrl\\brdrs\\brdrw10\\trbrdrb\\brdrs\\brdrw10"
    "\\trbrdrr\\brdrs\\brdrw10\\trbrdrh\\brdrs\\brdrw10\\trbrdrv\\brdrs\\brdrw10";
const char kBordasCelula[] =
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";

// The RTF number format of a list style (\levelnfc): 23 is a bullet.
int NumeracaoDe(QTextListFormat::Style estilo) {
  switch (estilo) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
  }
}

// The bullet a list level shows, as the reader tells the styles apart.
QString MarcadorDe(QTextListFormat::Style estilo) {
  switch (estilo) {
    case QTextListFormat::ListCircle: return QStringLiteral("o");
    case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
    default: return QString(QChar(0x2022));
  }
}

// A list's number text without the characters below 9, which a level text
// reads as the places of the levels' numbers: a damaged file can leave them
// in the text around a number, and written as they are they would read back
// as a list of other numbers.
QString SemLugaresDeNumero(QString texto) {
  texto.removeIf([](QChar c) { return c.unicode() < 9; });
  return texto;
}

// The text around a list's number as the list shows it: a list that states
// none (one whose level text in the file was damaged) shows "1.".
QString PrefixoDe(const QTextListFormat& lf) {
  return lf.hasProperty(QTextFormat::ListNumberPrefix) ? SemLugaresDeNumero(lf.numberPrefix()) : QString();
}
QString SufixoDe(const QTextListFormat& lf) {
  return lf.hasProperty(QTextFormat::ListNumberSuffix) ? SemLugaresDeNumero(lf.numberSuffix())
                                                       : QStringLiteral(".");
}

int NivelDe(const QTextList* lista) { return std::clamp(lista->format().indent() - 1, 0, 8); }

// The picture's kind as the control word that names it.
const char* PalavraTipo(const QString& tipo) {
  if (tipo == u"png") return "\\pngblip";
  if (tipo == u"jpeg") return "\\jpegblip";
  if (tipo == u"dib") return "\\dibitmap0";
  if (tipo == u"wbitmap") return "\\wbitmap0";
  if (tipo == u"wmf") return "\\wmetafile8";
  if (tipo == u"emf") return "\\emfblip";
  if (tipo == u"macpict") return "\\macpict";
  if (tipo == u"pmmetafile") return "\\pmmetafile0";
  return "";
}

// A photograph: opaque, and of more colours than a drawing has, among the
// pixels of a grid over it (at most some 65 thousand, so that a large
// picture is told as quickly as a small one).
bool EhFotografia(const QImage& imagem) {
  constexpr int kCoresDeDesenho = 1024;
  const QImage argb = imagem.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) return false;
  if (imagem.hasAlphaChannel()) {
    for (int y = 0; y < argb.height(); ++y) {
      const QRgb* linha = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(linha[x]) != 255) return false;
    }
  }
  const int passo = std::max(1, int(std::sqrt(double(argb.width()) * argb.height() / 65536.0)));
  QSet<QRgb> cores;
  for (int y = 0; y < argb.height(); y += passo) {
    const QRgb* linha = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); x += passo) {
      cores.insert(linha[x]);
      if (cores.size() > kCoresDeDesenho) return true;
    }
  }
  return false;
}

// How much wider than its columns the reader lays out a table: its outer
// borders, when it has them.
double SobraDaTabelaLida(bool comBordas) {
  QTextDocument doc;
  LeRTF(comBordas ? QByteArray("{\\rtf1\\trowd") + kBordasLinha + kBordasCelula + "\\cellx1440\\intbl x\\cell\\row}"
                  : QByteArray("{\\rtf1\\trowd\\cellx1440\\intbl x\\cell\\row}"),
        &doc);
  for (QTextFrame* quadro : doc.rootFrame()->childFrames())
    if (qobject_cast<QTextTable*>(quadro))
      return std::max(0.0, doc.documentLayout()->frameBoundingRect(quadro).width() - TwipsParaDoc(1440));
  return 0;
}

}  // namespace

QList<int> Escritor::BordasTwips(const QTextTable* tabela) const {
  const QTextTableFormat tf = tabela->format();
  const QList<int> lidas = tf.property(rtf::kBordasCelulasTwips).value<QList<int>>();
  // A table read without cell edges is written without them, and reads
  // back with widths that follow its text.
  if (tf.hasProperty(rtf::kBordasCelulasTwips) && lidas.isEmpty()) return {};
  const QList<QTextLength> larguras = tf.columnWidthConstraints();
  const int colunas = tabela->columns();
  // The widths of the columns that have none of their own follow the text:
  // they are written as the table is laid out, so that it reads back as
  // wide as it is shown, as far as a printed page's text leaves them room
  // (then in the same shares).  When the layout cannot tell them, they
  // share that room.
  QList<int> twips(colunas, 0);
  QList<double> livres(colunas, 0);
  int fixas = 0;
  double somaLivres = 0;
  bool seguemTexto = false;
  for (int i = 0; i < colunas; ++i) {
    const QTextLength::Type tipo = i < larguras.size() ? larguras[i].type() : QTextLength::VariableLength;
    seguemTexto = seguemTexto || (tipo == QTextLength::VariableLength && !(i < lidas.size() && lidas[i] > 0));
  }
  const QList<double> mostradas = seguemTexto ? LargurasMostradas(tabela) : QList<double>();
  for (int i = 0; i < colunas; ++i) {
    const QTextLength l = i < larguras.size() ? larguras[i] : QTextLength();
    if (l.type() == QTextLength::FixedLength)
      twips[i] = Twips(l.rawValue());
    else if (l.type() == QTextLength::PercentageLength)
      twips[i] = int(std::lround(kLarguraTextoPaginaTwips * l.rawValue() / 100));
    else
      somaLivres += livres[i] = mostradas.value(i, 1.0);
    fixas += twips[i];
  }
  const int pagina = std::max(kLarguraTextoPaginaTwips - fixas, 0);
  const double resto = mostradas.isEmpty() ? pagina : std::min<double>(pagina, DocParaTwips(somaLivres));
  QList<int> bordas;
  int antes = 0;
  double acumulado = 0;
  for (int i = 0; i < colunas; ++i) {
    int x = 0;
    if (i < lidas.size() && lidas[i] > antes) {
      x = lidas[i];
    } else if (livres[i] > 0) {
      // Shared out from the left, so that the rounding adds up to the whole.
      const double inicio = acumulado;
      acumulado += livres[i];
      const int w = int(std::lround(resto * acumulado / somaLivres)) - int(std::lround(resto * inicio / somaLivres));
      x = antes + std::max(144, w);
    } else {
      x = antes + std::max(144, twips[i]);
    }
    bordas << x;
    antes = x;
  }
  return bordas;
}

QList<double> Escritor::LargurasMostradas(const QTextTable* tabela) const {
  // Each column from the left edge of its first cell that spans no other
  // column to the next column's; the last one to the table's right edge, as
  // far in from it as the first is from its left edge.
  const int colunas = tabela->columns();
  QAbstractTextDocumentLayout* layout = doc_.documentLayout();
  if (!layout || colunas <= 0) return {};
  QList<double> esquerdas(colunas, -1);
  for (int c = 0; c < colunas; ++c) {
    for (int r = 0; r < tabela->rows(); ++r) {
      const QTextTableCell celula = tabela->cellAt(r, c);
      if (celula.column() != c || celula.columnSpan() != 1) continue;
      esquerdas[c] = layout->blockBoundingRect(celula.firstCursorPosition().block()).left();
      break;
    }
    if (esquerdas[c] < 0) return {};
  }
  const QRectF quadro = layout->frameBoundingRect(const_cast<QTextTable*>(tabela));
  const double direita = quadro.right() - (esquerdas[0] - quadro.left());
  QList<double> larguras;
  double soma = 0;
  for (int c = 0; c < colunas; ++c) {
    const double w = (c + 1 < colunas ? esquerdas[c + 1] : direita) - esquerdas[c];
    if (!(w > 0)) return {};
    larguras << w;
    soma += w;
  }
  // The table read back is as wide as this one: its columns take what its
  // outer borders leave of this one's width.
  const double colunasLidas = quadro.width() - SobraDaTabelaLida(tabela->format().border() > 0);
  if (colunasLidas > 0)
    for (double& w : larguras) w *= colunasLidas / soma;
  return larguras;
}

void Escritor::Tabela(const QTextTable* tabela) {
  const QTextTableFormat tf = tabela->format();
  const QList<int> bordas = BordasTwips(tabela);
  const bool comBordas = tf.border() > 0;
  const int gap = Twips(tf.cellPadding());
  for (int r = 0; r < tabela->rows(); ++r) {
    Palavra("\\trowd\\trgaph", gap);
    if (comBordas) Palavra(kBordasLinha);
    for (int c = 0; c < tabela->columns(); ++c) {
      const QBrush fundo = tabela->cellAt(r, c).format().background();
      if (fundo.style() != Qt::NoBrush) Palavra("\\clcbpat", IndiceCor(fundo.color()));
      if (comBordas) Palavra(kBordasCelula);
      if (c < bordas.size()) Palavra("\\cellx", bordas[c]);
    }
    out_.append("\r\n");
    for (int c = 0; c < tabela->columns(); ++c) {
      const QTextTableCell celula = tabela->cellAt(r, c);
      if (celula.row() == r && celula.column() == c) {
        Conteudo(celula.begin(), true, celula.lastCursorPosition().block(), "\\cell");
      } else {
        // A place that a spanning cell covers.
        Palavra("\\pard\\intbl\\cell");
      }
    }
    Palavra("\\row");
    out_.append("\r\n");
  }
}

void Escritor::Hex(const QByteArray& dados) {
  out_.reserve(out_.size() + dados.size() * 2 + dados.size() / 32 + 4);
  out_.append("\r\n");
  for (qsizetype i = 0; i < dados.size(); ++i) {
    const uchar b = uchar(dados[i]);
    out_.append(kHex[b >> 4]);
    out_.append(kHex[b & 15]);
    if (i % 64 == 63) out_.append("\r\n");
  }
  delimitar_ = false;
}

QTextImageFormat Escritor::ComDados(const QTextImageFormat& f) {
  if (f.hasProperty(rtf::kFiguraDados)) return f;
  // A copy of a picture that was read, pasted within the editor, comes
  // without the bytes the copy was made from but with its image's name:
  // the bytes are those of the picture of that name that has them.
  if (!figurasLidas_) {
    figurasLidas_.emplace();
    for (const QTextFormat& outro : doc_.allFormats())
      if (outro.isImageFormat() && !outro.property(rtf::kFiguraDados).toByteArray().isEmpty())
        figurasLidas_->insert(outro.toImageFormat().name(), outro.toImageFormat());
  }
  const auto it = figurasLidas_->constFind(f.name());
  if (it == figurasLidas_->constEnd()) return f;
  QTextImageFormat copia = *it;
  copia.setWidth(f.width());
  copia.setHeight(f.height());
  return copia;
}

void Escritor::Figura(const QTextImageFormat& mostrada) {
  const QTextImageFormat f = ComDados(mostrada);
  QImage imagem;
  const QVariant recurso = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
  if (recurso.canConvert<QImage>()) imagem = recurso.value<QImage>();
  else if (recurso.canConvert<QPixmap>()) imagem = recurso.value<QPixmap>().toImage();

  rtf_interno::DadosFigura d;
  d.dados = f.property(rtf::kFiguraDados).toByteArray();
  if (!d.dados.isEmpty()) {
    d.tipo = f.property(rtf::kFiguraTipo).toString();
    const QList<int> m = f.property(rtf::kFiguraMedidas).value<QList<int>>();
    if (m.size() == 6) {
      d.picw = m[0], d.pich = m[1], d.goalw = m[2], d.goalh = m[3], d.escalaX = m[4], d.escalaY = m[5];
    }
    const QList<int> bitmap = f.property(rtf::kFiguraBitmap).value<QList<int>>();
    if (bitmap.size() == 2) d.wbmBits = bitmap[0], d.wbmLarguraBytes = bitmap[1];
  } else {
    // A picture put in by other means (pasted from a web page) has only its
    // image: a photograph goes as JPEG, which keeps it near the size it came
    // in, and a drawing or a picture with transparency as PNG, which keeps
    // it exact.
    if (imagem.isNull()) return;
    if (EhFotografia(imagem)) {
      d.dados = CodificaJPEG(imagem, kQualidadeJPEG);
      d.tipo = QStringLiteral("jpeg");
    } else {
      QBuffer buffer(&d.dados);
      buffer.open(QIODevice::WriteOnly);
      if (!imagem.save(&buffer, "PNG")) d.dados.clear();
      d.tipo = QStringLiteral("png");
    }
    if (d.dados.isEmpty()) return;
    d.picw = imagem.width();
    d.pich = imagem.height();
    d.goalw = Twips(imagem.width());
    d.goalh = Twips(imagem.height());
  }

  // The size it is shown at wins over the measures it came with.
  if (f.width() > 0 && f.height() > 0) {
    const bool semMedidas = d.goalw <= 0 && d.goalh <= 0 && d.picw <= 0 && d.pich <= 0;
    QSize natural;
    // Only the size its data declares is wanted: nothing larger than a
    // picture may be is decoded for it.
    if (semMedidas) rtf_interno::DecodificaFigura(d, platform::kMaiorAreaFigura, &natural);
    const QSizeF twips = rtf_interno::TamanhoFiguraTwips(d, natural);
    if (std::abs(TwipsParaDoc(twips.width()) - f.width()) > 0.5 ||
        std::abs(TwipsParaDoc(twips.height()) - f.height()) > 0.5) {
      d.goalw = Twips(f.width());
      d.goalh = Twips(f.height());
      d.escalaX = d.escalaY = 100;
    }
  }

  Simbolo("{");
  Palavra("\\pict");
  Palavra(PalavraTipo(d.tipo));
  if (d.tipo == u"wbitmap") {
    Palavra("\\wbmbitspixel", d.wbmBits);
    Palavra("\\wbmplanes1\\wbmwidthbytes", d.wbmLarguraBytes);
  }
  if (d.picw) Palavra("\\picw", d.picw);
  if (d.pich) Palavra("\\pich", d.pich);
  if (d.goalw) Palavra("\\picwgoal", d.goalw);
  if (d.goalh) Palavra("\\pichgoal", d.goalh);
  if (d.escalaX != 100) Palavra("\\picscalex", d.escalaX);
  if (d.escalaY != 100) Palavra("\\picscaley", d.escalaY);
  Hex(d.dados);
  Simbolo("}");
}

void Escritor::MarcaLista(const QTextBlock& bloco, const QTextList* lista) {
  int n = indiceLista_.value(lista, 0);
  if (n == 0) {
    listas_ << lista;
    n = int(listas_.size());
    indiceLista_.insert(lista, n);
  }
  Palavra("\\ls", n);
  Palavra("\\ilvl", NivelDe(lista));
  // The marker as text, for the readers that know no lists.
  const QTextListFormat::Style estilo = lista->format().style();
  const QString marca = NumeracaoDe(estilo) == 23 ? MarcadorDe(estilo) : SemLugaresDeNumero(lista->itemText(bloco));
  Simbolo("{");
  Palavra("\\listtext\\f0");
  Texto(marca, Codificacao::Ansi);
  Palavra("\\tab");
  Simbolo("}");
}

QByteArray Escritor::TabelaListas() {
  if (listas_.isEmpty()) return {};
  QByteArray antes;
  antes.swap(out_);
  out_.append("{\\*\\listtable");
  for (int k = 1; k <= listas_.size(); ++k) {
    const QTextListFormat lf = listas_[k - 1]->format();
    const int nfc = NumeracaoDe(lf.style());
    Palavra("\r\n{\\list\\listtemplateid", k);
    for (int nivel = 0; nivel <= NivelDe(listas_[k - 1]); ++nivel) {
      Palavra("{\\listlevel\\levelnfc", nfc);
      Palavra("\\levelnfcn", nfc);
      Palavra("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1");
      Simbolo("{");
      Palavra("\\leveltext");
      if (nfc == 23) {
        const QString marca = MarcadorDe(lf.style());
        Byte(int(marca.size()));
        Texto(marca, Codificacao::Ansi);
        Simbolo(";}{\\levelnumbers;}");
      } else {
        const QString antes = PrefixoDe(lf), depois = SufixoDe(lf);
        Byte(int(antes.size() + 1 + depois.size()));
        Texto(antes, Codificacao::Ansi);
        Byte(nivel);
        Texto(depois, Codificacao::Ansi);
        Simbolo(";}{");
        Palavra("\\levelnumbers");
        Byte(int(antes.size() + 1));
        Simbolo(";}");
      }
      Palavra("\\fi-360\\li", 720 * (nivel + 1));
      Simbolo("}");
    }
    Palavra("\\listid", k);
    Simbolo("}");
  }
  out_.append("}\r\n{\\*\\listoverridetable");
  for (int k = 1; k <= listas_.size(); ++k) {
    Palavra("{\\listoverride\\listid", k);
    Palavra("\\listoverridecount0\\ls", k);
    Simbolo("}");
  }
  out_.append("}\r\n");
  antes.swap(out_);
  return antes;
}

}  // namespace platform::rtf_escritor
