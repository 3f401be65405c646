// Pages over hostile and heavy files: every reading bounded in time and in
// memory.  Goals: no reading over 2 s nor over 1 GB of peak memory, on
// sparse files of 2 GiB and 16 GiB (a rich-text document, a page's item
// file, a words file drawn from at random); a 1 MB metafile shown within
// 500 ms and painted again (what a hypertext item choice does, moving the
// marker over it) within 50 ms; a 280 KB rich-text document holding such a
// metafile loaded within 2 s; documents of one paragraph of 8 and 15 MB
// (lines joined with line breaks), one table and a teacher's document as
// long as the size bound allows shown within 2 s, and no turn of the event loop over 2 s while the
// rest of them is read.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

#include "documento_rtf.h"
#include "files/arquivo_registros.h"
#include "files/registros.h"
#include "platform/imagem.h"
#include "platform/rtf/leitor.h"
#include "platform/rtf/texto_rico.h"
#include "platform/wmf/wmf.h"
#include "player/activities/rules/palavras.h"
#include "player/activities/rules/selecao.h"

namespace {

constexpr double kMetaTempo = 2000;
constexpr qint64 kMetaMemoria = qint64(1) << 30;

qint64 Pico() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  return -1;
}

void ZeraPico() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

QString Esparso(const QTemporaryDir& dir, const QString& nome, qint64 tamanho) {
  const QString c = dir.filePath(nome);
  QFile f(c);
  if (!f.open(QIODevice::WriteOnly) || !f.resize(tamanho)) return {};
  return c;
}

// Runs `f`, prints its time and the peak memory it reached, against the goals.
void Mede(const char* o_que, const std::function<void()>& f, double metaMs = kMetaTempo) {
  ZeraPico();
  QElapsedTimer t;
  t.start();
  f();
  const double ms = t.nsecsElapsed() / 1e6;
  const qint64 pico = Pico();
  std::printf("%-58s %8.1f ms  peak %6.0f MB  %s\n", o_que, ms, pico / 1048576.0,
              ms < metaMs && pico < kMetaMemoria ? "met" : "NOT MET");
}

void Poe16(QByteArray& b, int v) {
  char c[2];
  qToLittleEndian<quint16>(static_cast<quint16>(v), c);
  b.append(c, 2);
}
void Poe32(QByteArray& b, quint32 v) {
  char c[4];
  qToLittleEndian<quint32>(v, c);
  b.append(c, 4);
}

// A placeable metafile of about `bytes` bytes: polygons of 24 points each,
// in varied colours, as a detailed clip-art picture.
QByteArray Metafile(int bytes) {
  QByteArray corpo;
  int n = 0;
  while (corpo.size() < bytes) {
    const int cor = (n * 2654435761u) & 0xFFFFFF;
    Poe32(corpo, 7);
    Poe16(corpo, 0x02FC);  // CreateBrushIndirect
    for (int v : {0, cor & 0xFFFF, cor >> 16, 0}) Poe16(corpo, v);
    Poe32(corpo, 4);
    Poe16(corpo, 0x012D);  // SelectObject
    Poe16(corpo, 0);
    Poe32(corpo, 4);
    Poe16(corpo, 0x01F0);  // DeleteObject
    Poe16(corpo, 0);
    Poe32(corpo, 4 + 48);
    Poe16(corpo, 0x0324);  // Polygon
    Poe16(corpo, 24);
    for (int k = 0; k < 24; ++k) {
      Poe16(corpo, (n * 37 + (k * 53) % 300) % 4000);
      Poe16(corpo, (n * 17 + (k * 71) % 200) % 3000);
    }
    ++n;
  }
  Poe32(corpo, 3);
  Poe16(corpo, 0);
  QByteArray w;
  Poe32(w, 0x9AC6CDD7u);
  Poe16(w, 0);
  for (int v : {0, 0, 4000, 3000}) Poe16(w, v);
  Poe16(w, 1000);
  Poe32(w, 0);
  quint16 soma = 0;
  for (int i = 0; i < 10; ++i) soma ^= qFromLittleEndian<quint16>(w.constData() + 2 * i);
  Poe16(w, soma);
  for (int v : {1, 9, 0x0300}) Poe16(w, v);
  Poe32(w, static_cast<quint32>(9 + corpo.size() / 2));
  Poe16(w, 1);
  Poe32(w, 100);
  Poe16(w, 0);
  return w + corpo;
}

bool Grava(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Reads the rest of the page's document as the page does, a piece at each
// turn of the event loop, and prints how long that took and the longest
// turn, against the goal.
void Resto(QApplication& app, const platform::TextoRico& re, const char* ultimaVolta) {
  double pausa = 0, ultima = 0;
  QElapsedTimer t;
  t.start();
  while (re.Carregando()) {
    QElapsedTimer volta;
    volta.start();
    app.processEvents();
    double& maior = re.Carregando() ? pausa : ultima;
    maior = std::max(maior, volta.nsecsElapsed() / 1e6);
  }
  std::printf("%-58s %8.1f ms  longest turn %.1f ms, the last (%s) %.1f ms  %s\n",
              "  the rest of it read while the page is shown", t.nsecsElapsed() / 1e6, pausa, ultimaVolta, ultima,
              std::max(pausa, ultima) < kMetaTempo ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;

  platform::TextoRico re;
  re.resize(984, 680);
  re.show();
  app.processEvents();
  // Writes `conteudo` as a document of its own and times the page's loading
  // of it up to its first screen painted.
  const auto primeiraTela = [&](const QString& nome, const QByteArray& conteudo, const QString& medida) {
    const QString caminho = dir.filePath(nome);
    if (!Grava(caminho, conteudo)) return false;
    Mede(medida.toUtf8().constData(), [&] {
      re.Carrega(caminho);
      re.viewport()->repaint();
    });
    return true;
  };
  for (const qint64 gib : {2, 16}) {
    const qint64 tamanho = gib << 30;
    const QString rtf = Esparso(dir, QStringLiteral("enorme%1.rtf").arg(gib), tamanho);
    const QString itm = Esparso(dir, QStringLiteral("enorme%1.itm").arg(gib), tamanho);
    const QString plv = Esparso(dir, QStringLiteral("enorme%1.plv").arg(gib), tamanho);
    if (rtf.isEmpty() || itm.isEmpty() || plv.isEmpty()) return 1;
    const QByteArray g = QByteArray::number(gib);
    Mede(("rich-text page, sparse " + g + " GiB .rtf").constData(), [&] { re.Carrega(rtf); });
    Mede(("hypertext items, sparse " + g + " GiB .itm").constData(), [&] {
      try {
        files::LeTodos(itm, files::RegItem::Tamanho, files::RegItem::MaiorContagem);
      } catch (const files::IoError&) {
      }
    });
    Mede(("words drawn at random, sparse " + g + " GiB .plv").constData(), [&] {
      files::Aleatorio ger(7);
      const auto c = zelmo::regras::ContaRegistros(plv, files::RegPalavra::Tamanho);
      if (c.falha == zelmo::regras::FalhaCarga::Nenhuma)
        zelmo::regras::SelecionaDoArquivo<files::RegPalavra>(plv, 20, true, ger,
                                                             zelmo::regras::RegrasSelecao<files::RegPalavra>());
    });
    QFile::remove(rtf);
    QFile::remove(itm);
    QFile::remove(plv);
  }
  // A words file at the limit, all zero records: every one is drawn.
  const QString limite =
      Esparso(dir, "limite.plv", zelmo::regras::kMaiorArquivoDados / files::RegPalavra::Tamanho * files::RegPalavra::Tamanho);
  Mede("words drawn at random, a 64 MiB file of empty words", [&] {
    files::Aleatorio ger(7);
    zelmo::regras::RegrasSelecao<files::RegPalavra> regras;
    regras.descarta = [](const files::RegPalavra& r) { return r.Palavra.isEmpty(); };
    zelmo::regras::SelecionaDoArquivo<files::RegPalavra>(limite, 20, true, ger, regras);
  });

  // A 1 MB metafile on a page's picture control.
  const QByteArray wmf = Metafile(1 << 20);
  const QString caminhoWmf = dir.filePath("figura.wmf");
  if (!Grava(caminhoWmf, wmf)) return 1;
  platform::Imagem img;
  img.DefineAutoSize(false);
  img.DefineStretch(true);
  img.resize(800, 600);
  img.show();
  app.processEvents();
  Mede("a 1 MB metafile loaded and shown (800 x 600)", [&] {
    img.Carrega(caminhoWmf);
    img.repaint();
  }, 500);
  std::vector<double> repinturas;
  for (int i = 0; i < 7; ++i) {
    QElapsedTimer t;
    t.start();
    img.repaint();
    repinturas.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("%-58s %8.1f ms  goal: < 50 ms  %s\n", "the metafile painted again (median of 7)",
              bench::Mediana(repinturas), bench::Mediana(repinturas) < 50 ? "met" : "NOT MET");

  // A rich-text document of about 280 KB holding a metafile picture.
  const QByteArray pict = Metafile(140 << 10).toHex();
  QByteArray doc = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard Figura:\\par{\\pict\\wmetafile8\\picw4000\\pich3000"
                   "\\picwgoal5670\\pichgoal4252 " + pict + "}\\par}";
  if (!primeiraTela("figura.rtf", doc, QStringLiteral("rich-text page, %1 KB holding a metafile").arg(doc.size() / 1024)))
    return 1;
  // One paragraph of many lines, as a text pasted with its line breaks.
  for (const int mb : {8, 15}) {
    QByteArray um = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard ";
    const QByteArray linha = "O sangue venoso chega ao \\'e1trio direito pelas veias cavas\\line\n";
    um.reserve(qsizetype(mb) << 20);
    while (um.size() < (qsizetype(mb) << 20)) um += linha;
    um += "\\par}";
    if (!primeiraTela(QStringLiteral("paragrafo%1.rtf").arg(mb), um,
                      QStringLiteral("rich-text page, one paragraph of %1 MB, first screen").arg(mb)))
      return 1;
    Resto(app, re, "the paragraph laid out whole");
  }
  // One table as long as the size bound allows: a view parts it into
  // tables that look as one (kCelulasPorTabelaVista), so that no turn of
  // the event loop lays out more than that many cells.
  QByteArray tabela = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n";
  tabela.reserve(platform::kMaiorTextoRico);
  for (int i = 0;; ++i) {
    const QByteArray linha = "\\trowd\\cellx2000\\cellx4000\\intbl L" + QByteArray::number(i) + "\\cell Veia\\cell\\row\n";
    if (tabela.size() + linha.size() + 16 > platform::kMaiorTextoRico) break;
    tabela += linha;
  }
  tabela += "\\pard\\par}";
  if (!primeiraTela("tabela.rtf", tabela, QStringLiteral("rich-text page, a table of %1 MB, first screen").arg(tabela.size() >> 20)))
    return 1;
  Resto(app, re, "the last rows laid out");
  // A teacher's document of text, lists and small tables as long as the
  // size bound allows: Qt goes over the whole document after each change
  // that puts a table in, so the rest is read in few changes.
  const QByteArray longo = bench::DocumentoRTF(platform::kMaiorTextoRico - (16 << 10));
  if (!primeiraTela("longo.rtf", longo,
                    QStringLiteral("rich-text page, a teacher's document of %1 MB, first screen").arg(longo.size() >> 20)))
    return 1;
  Resto(app, re, "its end");
  return 0;
}
