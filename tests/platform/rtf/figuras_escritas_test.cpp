// Pictures the rich-text editor writes, read back as the player reads them:
// a picture with bytes of its own keeps them; one that has only its image
// (pasted from a web page) is written near its own size, a photograph as
// JPEG and a drawing or a picture with transparency as PNG, so that a
// document of large photographs stays one the player shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/imagem_limitada.h"
#include "platform/rtf/escritor.h"
#include "platform/rtf/leitor.h"
#include "support/aplicacao.h"
#include "support/fotografia.h"
#include "support/pasta_temporaria.h"

namespace {

class AmbienteQt : public ::testing::Environment {
 public:
  void SetUp() override { apoio::Aplicacao(); }
};
const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

// Pictures put in as a web page's pictures are pasted: an <img> whose image
// the document holds, with no bytes of its own.
void ColaFiguras(QTextDocument* doc, const QList<QImage>& imagens) {
  QString html;
  for (int i = 0; i < imagens.size(); ++i) {
    const QUrl nome(QStringLiteral("https://exemplo.org/foto%1").arg(i));
    doc->addResource(QTextDocument::ImageResource, nome, imagens[i]);
    html += QStringLiteral("<p>Foto %1</p><p><img src=\"%2\"></p>").arg(i).arg(nome.toString());
  }
  QTextCursor(doc).insertFragment(QTextDocumentFragment::fromHtml(html, doc));
}

// The pictures of the document in order: their formats and images.
struct Figura {
  QTextImageFormat formato;
  QImage imagem;
};
QList<Figura> Figuras(const QTextDocument& doc) {
  QList<Figura> r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        r << Figura{f, doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>()};
      }
  return r;
}

// The pictures of the RTF as the reader gives them back.
QList<Figura> FigurasLidas(const QByteArray& rtf) {
  QTextDocument lido;
  platform::LeRTF(rtf, &lido);
  return Figuras(lido);
}

// How far apart two pictures of one size are, on average per channel.
double Diferenca(const QImage& a, const QImage& b) {
  double soma = 0;
  int n = 0;
  for (int y = 0; y < a.height(); y += 37)
    for (int x = 0; x < a.width(); x += 41, ++n) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      soma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return soma / (3.0 * n);
}

// Two 12-megapixel photographs pasted from a web page are written as JPEG,
// the document stays within what the player reads, and the player shows
// both at their own size and with their own colours.
TEST(FigurasEscritas, FotografiasColadasVaoComoJPEGEOJogadorAsMostra) {
  const QList<QImage> fotos = {apoio::Fotografia(4000, 3000, 1), apoio::Fotografia(4000, 3000, 2)};
  QTextDocument doc;
  ColaFiguras(&doc, fotos);
  const QByteArray rtf = platform::EscreveRTF(doc);
  EXPECT_EQ(rtf.count("\\jpegblip"), 2);
  EXPECT_EQ(rtf.count("\\pngblip"), 0);
  EXPECT_LE(rtf.size(), platform::kMaiorTextoRico);

  apoio::PastaTemporaria pasta;
  QTextDocument pagina;
  ASSERT_TRUE(platform::CarregaTextoRico(pasta.Escreve("fotos.rtf", rtf), &pagina));
  const QList<Figura> lidas = Figuras(pagina);
  ASSERT_EQ(lidas.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lidas[i].formato.property(platform::rtf::kFiguraTipo).toString(), "jpeg");
    ASSERT_EQ(lidas[i].imagem.size(), QSize(4000, 3000));
    EXPECT_NEAR(lidas[i].formato.width(), 4000, 0.5);
    EXPECT_LT(Diferenca(lidas[i].imagem, fotos[i]), 4.0) << i;
  }
}

// A drawing of few colours and a picture with transparency are written as
// PNG and come back pixel for pixel.
TEST(FigurasEscritas, DesenhosEFigurasTransparentesVaoComoPNGExatos) {
  QImage desenho(300, 200, QImage::Format_RGB32);
  desenho.fill(Qt::white);
  for (int y = 40; y < 160; ++y)
    for (int x = 50; x < 250; ++x) desenho.setPixel(x, y, (x / 25 + y / 20) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 160));
  QImage transparente = apoio::Fotografia(200, 150, 3).convertToFormat(QImage::Format_ARGB32);
  for (int x = 0; x < 200; ++x) transparente.setPixel(x, 0, qRgba(0, 0, 0, 0));
  QTextDocument doc;
  ColaFiguras(&doc, {desenho, transparente});
  const QByteArray rtf = platform::EscreveRTF(doc);
  EXPECT_EQ(rtf.count("\\pngblip"), 2);
  const QList<Figura> lidas = FigurasLidas(rtf);
  ASSERT_EQ(lidas.size(), 2);
  EXPECT_EQ(lidas[0].imagem.convertToFormat(QImage::Format_RGB32), desenho);
  EXPECT_EQ(lidas[1].imagem.convertToFormat(QImage::Format_ARGB32), transparente);
}

// A JPEG read with its bytes is written with the same bytes, and so is a
// copy of it pasted within the editor (which comes by way of HTML, with the
// picture's name and not its bytes).
TEST(FigurasEscritas, UmJPEGGuardaSeusBytesTambemColadoDeNovo) {
  const QByteArray jpeg = platform::CodificaJPEG(apoio::Fotografia(640, 480, 4), 70);
  ASSERT_FALSE(jpeg.isEmpty());
  QByteArray original = "{\\rtf1\\ansi Foto:{\\pict\\jpegblip\\picw640\\pich480\\picwgoal4800\\pichgoal3600 ";
  original += jpeg.toHex() + "}\\par}";
  QTextDocument doc;
  platform::LeRTF(original, &doc);
  ASSERT_EQ(Figuras(doc).size(), 1);
  // Copied and pasted at the end, as the editor's clipboard does it.
  QTextCursor c(&doc);
  c.select(QTextCursor::Document);
  const QString html = c.selection().toHtml();
  c.movePosition(QTextCursor::End);
  c.insertFragment(QTextDocumentFragment::fromHtml(html, &doc));

  const QByteArray escrito = platform::EscreveRTF(doc);
  EXPECT_EQ(escrito.count("\\jpegblip"), 2);
  const QList<Figura> lidas = FigurasLidas(escrito);
  ASSERT_EQ(lidas.size(), 2);
  for (const Figura& f : lidas) {
    EXPECT_EQ(f.formato.property(platform::rtf::kFiguraDados).toByteArray(), jpeg);
    EXPECT_EQ(f.imagem.size(), QSize(640, 480));
    EXPECT_NEAR(f.formato.width(), platform::TwipsParaDoc(4800), 0.5);
  }
}

}  // namespace
