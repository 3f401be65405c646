/*
 * Loads a picture from a file or from bytes and draws it, choosing a decoder by the name's ending
 * and by the bytes' signature. Carrega reads the file and hands the bytes to CarregaBytes, which
 * fills a fresh Conteudo through Decodifica and swaps it in only on success. Bitmaps are held as
 * one QImage and drawn stretched. Metafiles keep their records and are either replayed into the
 * painter or played once into a cached image of the size asked for. The decoded content sits
 * behind a shared pointer, so copies of a Figura share it, cache included.
 */
#include "platform/figura.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include "files/abertura.h"
#include "platform/escala.h"
#include "platform/wmf/wmf.h"

namespace platform {

namespace {

// The decoded picture: imagem holds JPEG, BMP and PNG, wmf or emf the metafiles, and formato tells
// which member is filled.
struct Conteudo {
  Figura::Formato formato = Figura::Formato::Desconhecido;
  QImage imagem;  // JPEG, BMP, PNG
  Metafile wmf;
  MetafileEmf emf;

  bool Vetorial() const { return formato == Figura::Formato::WMF || formato == Figura::Formato::EMF; }
  // A metafile's size is worked out from the current screen's dots per inch at each call, so it
  // follows a screen set later through DefineTela.
  QSize Tamanho() const {
    if (formato == Figura::Formato::WMF) return wmf.TamanhoNatural(TelaAtual().dpi);
    if (formato == Figura::Formato::EMF) return emf.TamanhoNatural(TelaAtual().dpi);
    return imagem.size();
  }
  // Called only for a vector format; every format other than WMF goes to the EMF player.
  void Reproduz(QPainter& p, const QRectF& destino) const {
    if (formato == Figura::Formato::WMF) wmf.Reproduz(p, destino);
    else emf.Reproduz(p, destino);
  }
  // The metafile played once at a size in pixels: a page paints its
  // picture many times (a marker moving over it, a pane uncovered) at the
  // one size it shows it at.
  const QImage& Tocada(QSize tamanho) const {
    if (tocada.size() != tamanho) {
      tocada = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
      if (!tocada.isNull()) {
        tocada.fill(Qt::transparent);
        QPainter p(&tocada);
        Reproduz(p, QRectF(QPointF(0, 0), tamanho));
      }
    }
    return tocada;
  }
  // Mutable so that the const drawing calls can fill the cache; since it lives in the shared
  // content, copies of the Figura share it.
  mutable QImage tocada;
};

// Files larger than this are not pictures we show.
constexpr qint64 kMaiorArquivo = 512ll * 1024 * 1024;

// Only the last three characters count, so "foto.JPEG" gives "peg" and is read as JPEG; any other
// ending leaves the choice to the signature.
Figura::Formato PelaExtensao(const QString& caminho) {
  const QString fim = caminho.right(3).toLower();
  if (fim == QLatin1String("jpg") || fim == QLatin1String("peg") || fim == QLatin1String("jpe"))
    return Figura::Formato::JPEG;
  if (fim == QLatin1String("bmp") || fim == QLatin1String("dib")) return Figura::Formato::BMP;
  if (fim == QLatin1String("wmf")) return Figura::Formato::WMF;
  if (fim == QLatin1String("emf")) return Figura::Formato::EMF;
  if (fim == QLatin1String("png")) return Figura::Formato::PNG;
  return Figura::Formato::Desconhecido;
}

// On failure the caller drops *d, so content that was only partly filled is never shown.
bool Decodifica(const QByteArray& bytes, Figura::Formato formato, Conteudo* d, QString* erro) {
  d->formato = formato;
  switch (formato) {
    case Figura::Formato::JPEG:
      d->imagem = DecodificaJPEG(bytes, erro);
      return !d->imagem.isNull();
    case Figura::Formato::BMP:
    case Figura::Formato::PNG: {
      QSize natural;
      d->imagem = LeImagemLimitada(bytes, formato == Figura::Formato::BMP ? "BMP" : "PNG", kMaiorAreaFigura, &natural);
      // A header that declared a size over the limits gets the too-large message rather than the
      // invalid-file one.
      if (d->imagem.isNull())
        *erro = natural.isValid() && !TamanhoAceito(natural) ? QStringLiteral("Figura grande demais para ser mostrada.")
                : formato == Figura::Formato::BMP              ? QStringLiteral("Bitmap inválido.")
                                                               : QStringLiteral("Figura PNG inválida.");
      return !d->imagem.isNull();
    }
    case Figura::Formato::WMF:
      return d->wmf.Carrega(bytes, erro);
    case Figura::Formato::EMF:
      return d->emf.Carrega(bytes, erro);
    default:
      *erro = QStringLiteral("Formato de figura desconhecido.");
      return false;
  }
}

}  // namespace

// The tests run in this order and the first match wins; the last WMF test reads three
// little-endian 16-bit fields, so it needs at least six bytes.
Figura::Formato Figura::PelaAssinatura(const QByteArray& b) {
  if (b.startsWith("\xFF\xD8\xFF")) return Figura::Formato::JPEG;
  if (b.startsWith("BM")) return Figura::Formato::BMP;
  if (b.startsWith("\x89PNG\r\n\x1A\n")) return Figura::Formato::PNG;
  if (b.size() >= 4 && qFromLittleEndian<quint32>(b.constData()) == 0x9AC6CDD7u) return Figura::Formato::WMF;
  if (b.size() >= 44 && qFromLittleEndian<quint32>(b.constData()) == 1 && b.mid(40, 4) == " EMF")
    return Figura::Formato::EMF;
  if (b.size() >= 6) {
    const int tipo = qFromLittleEndian<quint16>(b.constData());
    const int cabecalho = qFromLittleEndian<quint16>(b.constData() + 2);
    const int versao = qFromLittleEndian<quint16>(b.constData() + 4);
    if ((tipo == 1 || tipo == 2) && cabecalho == 9 && (versao == 0x0100 || versao == 0x0300))
      return Figura::Formato::WMF;
  }
  return Figura::Formato::Desconhecido;
}

struct Figura::Dados : Conteudo {};

Figura::Figura() = default;
Figura::~Figura() = default;
// Copies share the decoded content through the shared pointer, so copying never decodes again.
Figura::Figura(const Figura&) = default;
Figura& Figura::operator=(const Figura&) = default;

bool Figura::Carrega(const QString& caminho) {
  QFile f;
  int erro = 0;
  if (!files::AbreArquivoComum(f, caminho, QIODevice::ReadOnly, false, &erro)) {
    // These errno values count as a missing file and name the file; any other failure reports the
    // system's text for the code.
    erro_ = erro == ENOENT || erro == ENOTDIR || erro == EISDIR || erro == ENXIO
                ? QStringLiteral("Arquivo de figura não encontrado: %1").arg(QFileInfo(caminho).fileName())
                : QString::fromLocal8Bit(std::strerror(erro));
    return false;
  }
  // The size is checked before readAll, so a file over 512 MiB is never read into memory.
  if (f.size() > kMaiorArquivo) {
    erro_ = QStringLiteral("Figura grande demais para ser mostrada.");
    return false;
  }
  const QByteArray bytes = f.readAll();
  return CarregaBytes(bytes, PelaExtensao(caminho));
}

bool Figura::CarregaBytes(const QByteArray& bytes, Formato formato) {
  const Formato assinatura = PelaAssinatura(bytes);
  // With no format from the caller or the name, the signature decides outright, and the retry
  // below never runs because the two formats are equal.
  if (formato == Formato::Desconhecido) formato = assinatura;
  auto novo = std::make_shared<Dados>();
  QString erro;
  bool ok = Decodifica(bytes, formato, novo.get(), &erro);
  // A file named for one format that holds another (a bitmap renamed .jpg)
  // is read for what it is.
  if (!ok && assinatura != Formato::Desconhecido && assinatura != formato) {
    auto outro = std::make_shared<Dados>();
    QString erroOutro;
    if (Decodifica(bytes, assinatura, outro.get(), &erroOutro)) {
      novo = outro;
      ok = true;
    }
  }
  // The message kept is the first attempt's, not the retry's.
  if (!ok) {
    erro_ = erro;  // the picture shown before stays
    return false;
  }
  // The new content replaces the old only after a full decode; copies made earlier keep their own
  // pointer and so keep the previous picture.
  d = std::move(novo);
  erro_.clear();
  return true;
}

bool Figura::vazia() const { return !d; }

QString Figura::erro() const { return erro_; }

Figura::Formato Figura::formato() const { return d ? d->formato : Formato::Desconhecido; }

// An empty Figura reports 0 by 0.
int Figura::Largura() const { return d ? d->Tamanho().width() : 0; }

int Figura::Altura() const { return d ? d->Tamanho().height() : 0; }

void Figura::Desenha(QPainter& p, const QRectF& destino) const {
  if (!d || destino.isEmpty()) return;
  if (d->Vetorial()) {
    // On the screen the picture played at its shown size is copied; a
    // printer, or a painter that scales, gets the records themselves.
    const int tipo = p.device() ? p.device()->devType() : 0;
    const bool tela = tipo == QInternal::Widget || tipo == QInternal::Pixmap || tipo == QInternal::Image;
    // A transform that scales or rotates would stretch the cached pixels, so the records are
    // replayed at the painter's own resolution instead.
    if (!tela || p.transform().type() > QTransform::TxTranslate) {
      d->Reproduz(p, destino);
      return;
    }
    const qreal razao = p.device()->devicePixelRatioF();
    // The cache is kept in device pixels: a 200 by 100 rectangle at ratio 2 plays a 400 by 200
    // image, and the ratio set on it draws it back into 200 by 100. Nothing is drawn when that
    // size is over the picture limits.
    const QSize pixels = (destino.size() * razao).toSize();
    if (!TamanhoAceito(pixels)) return;
    QImage imagem = d->Tocada(pixels);
    imagem.setDevicePixelRatio(razao);
    p.drawImage(destino.topLeft(), imagem);
    return;
  }
  // save and restore keep the smooth-scaling hint from staying on the caller's painter.
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(destino, d->imagem);
  p.restore();
}

QImage Figura::Imagem(QSize tamanho) const {
  if (!d) return {};
  // An empty size means the natural one; a picture whose natural size is itself empty yields a
  // null image.
  if (tamanho.isEmpty()) tamanho = Tamanho();
  if (tamanho.isEmpty()) return {};
  if (!d->Vetorial()) {
    // A raster picture is stretched to exactly the size asked, its aspect ratio ignored.
    if (tamanho == d->imagem.size()) return d->imagem;
    return d->imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // This uses the same cache as Desenha, so asking for another size replaces the image that screen
  // painting would reuse.
  return d->Tocada(tamanho);
}

}  // namespace platform
