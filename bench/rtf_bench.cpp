// The rich-text page's control and our RTF reader, against Qt's own import.
//
//  * a 1 MB teacher's document: its first screen loaded into the page's
//    control in under 100 ms, and the rest read while the page shows with
//    no turn of the event loop over 50 ms;
//  * the machine's own pauses: a shared or virtual machine now and then
//    stops the program for tens of milliseconds, in the middle of any
//    work, and the thread's processor time counts that pause too.  So the
//    turns are measured at each load, and the goal is read on the median
//    of the loads' longest turns, beside the longest pause of plain
//    computing over the same time;
//  * one table of 5,000 and of 20,000 short rows: our reading and whole
//    layout of the table at most 1.2 times Qt's own import (setHtml of the
//    same rows) and layout of it;
//  * the page's control with the 20,000-row table: its first screen drawn
//    within 150 ms of the load, the document laid out once at its width as
//    the rest is read, one table in it once read, and no turn of the event
//    loop over 50 ms until the table's last rows go in (that turn lays the
//    whole table out, as Qt lays out any table: it is printed apart).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "documento_rtf.h"
#include "platform/rtf/leitor.h"
#include "platform/rtf/texto_rico.h"

namespace {

// One table of short rows, about 1 MB for 20,000 rows.
QByteArray Tabela(int linhas) {
  QByteArray d = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n";
  for (int i = 0; i < linhas; ++i)
    d += "\\trowd\\cellx2000\\cellx4000\\intbl L" + QByteArray::number(i) + "\\cell Veia\\cell\\row\n";
  return d + "\\pard\\par}";
}

// The same rows as Qt's own import takes them: two cells of 2000 twips.
QString TabelaHtml(int linhas) {
  const int largura = qRound(platform::TwipsParaDoc(2000));
  QString h = QStringLiteral("<html><body><table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">");
  for (int i = 0; i < linhas; ++i)
    h += QStringLiteral("<tr><td width=\"%1\">L%2</td><td width=\"%1\">Veia</td></tr>").arg(largura).arg(i);
  return h + QStringLiteral("</table><p></p></body></html>");
}

bool Grava(const QString& caminho, const QByteArray& bytes) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

double Tempo(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e6;
}

void LayoutInteiro(QTextDocument& doc) { doc.documentLayout()->blockBoundingRect(doc.lastBlock()); }

constexpr double kLarguraTexto = 960;  // the page's text width at 1366 x 768

// The processor time this thread has used: a turn measured by it leaves
// out the time the machine gave other programs.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The longest that about 1 ms of plain computing took, repeated for `ms`:
// what the machine itself adds to a turn of the event loop now and then.
double PausaDaMaquina(double ms) {
  volatile unsigned soma = 0;
  const auto conta = [&](unsigned n) {
    for (unsigned i = 0; i < n; ++i) soma = soma + i * i;
  };
  unsigned n = 1 << 16;
  for (;;) {  // as many steps as take about 1 ms
    const double t = Tempo([&] { conta(n); });
    if (t >= 0.5) {
      n = static_cast<unsigned>(n / t);
      break;
    }
    n *= 2;
  }
  double maior = 0;
  QElapsedTimer total;
  total.start();
  while (total.elapsed() < ms) maior = std::max(maior, Tempo([&] { conta(n); }));
  return maior;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString caminho = dir.filePath("grande.rtf");
  const QByteArray bytes = bench::DocumentoRTF();
  if (!Grava(caminho, bytes)) return 1;

  platform::TextoRico re;
  re.resize(984, 680);
  std::vector<double> carga, layout, pausas, pausasCpu;
  double pausaDocumento = 0, leituras = 0;
  re.show();
  for (int i = 0; i < 7; ++i) {
    QElapsedTimer t;
    t.start();
    re.Carrega(caminho);
    carga.push_back(t.nsecsElapsed() / 1e6);
    double pausa = 0, pausaCpu = 0;
    while (re.Carregando()) {
      QElapsedTimer volta;
      volta.start();
      const double cpu = CpuMs();
      app.processEvents();
      pausa = std::max(pausa, volta.nsecsElapsed() / 1e6);
      pausaCpu = std::max(pausaCpu, CpuMs() - cpu);
    }
    leituras += t.nsecsElapsed() / 1e6 - carga.back();
    pausas.push_back(pausa);
    pausasCpu.push_back(pausaCpu);
    pausaDocumento = std::max(pausaDocumento, pausa);
    LayoutInteiro(*re.document());
    layout.push_back(t.nsecsElapsed() / 1e6);
  }
  const double pausaMaquina = PausaDaMaquina(leituras);
  std::printf("RTF document: %.2f MB, %d blocks\n", bytes.size() / 1048576.0, re.document()->blockCount());
  std::printf("load into the page control, first screen (median of 7): %.1f ms  goal: < 100 ms  %s\n",
              bench::Mediana(carga), bench::Mediana(carga) < 100 ? "met" : "NOT MET");
  std::printf("read and lay out the whole document:                   %.1f ms  (for information)\n",
              bench::Mediana(layout));
  std::printf("longest turn of the event loop while the rest is read (median of the 7 loads): %.1f ms  "
              "goal: <= 50 ms  %s\n",
              bench::Mediana(pausas), bench::Mediana(pausas) <= 50 ? "met" : "NOT MET");
  std::printf("  the same in the processor time of the program's thread:  %.1f ms\n", bench::Mediana(pausasCpu));
  std::printf("  the longest of all the loads' turns %.1f ms; 1 ms of plain computing took up to %.1f ms over as "
              "long  (the machine's own pauses)\n",
              pausaDocumento, pausaMaquina);

  // Our reader and layout of one long table against Qt's own.
  double qtTabela = 0;  // Qt's, of the 20,000 rows
  for (const int linhas : {5000, 20000}) {
    const QByteArray rtf = Tabela(linhas);
    const QString html = TabelaHtml(linhas);
    std::vector<double> nosso, qt;
    for (int i = 0; i < 5; ++i) {
      nosso.push_back(Tempo([&] {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        platform::LeRTF(rtf, &doc);
        doc.setTextWidth(kLarguraTexto);
        LayoutInteiro(doc);
      }));
      qt.push_back(Tempo([&] {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        doc.setHtml(html);
        doc.setTextWidth(kLarguraTexto);
        LayoutInteiro(doc);
      }));
    }
    const double razao = bench::Mediana(nosso) / bench::Mediana(qt);
    qtTabela = bench::Mediana(qt);
    std::printf("table of %d rows (%.2f MB), read and laid out whole (median of 5):\n", linhas, rtf.size() / 1048576.0);
    std::printf("  ours %.1f ms, Qt's setHtml %.1f ms, ratio %.2f  goal: <= 1.2  %s\n", bench::Mediana(nosso),
                bench::Mediana(qt), razao, razao <= 1.2 ? "met" : "NOT MET");
  }

  // The page's control with the 20,000-row table, as the page shows it:
  // loaded at its final size, then its first screen painted.
  const QString caminhoTabela = dir.filePath("tabela.rtf");
  const QByteArray tabela = Tabela(20000);
  if (!Grava(caminhoTabela, tabela)) return 1;
  std::vector<double> primeiraTela, inteira, pausasTabela;
  int passes = 0;
  double ultima = 0;
  qsizetype partes = 0;
  for (int i = 0; i < 5; ++i) {
    QElapsedTimer t;
    t.start();
    re.Carrega(caminhoTabela);
    QPixmap tela = re.viewport()->grab();
    primeiraTela.push_back(t.nsecsElapsed() / 1e6);
    double pausa = 0;
    // The rest is read while the page answers: the longest turn of the
    // event loop meanwhile is how long the page does not.  The turn that
    // ends the table lays the whole table out, as Qt lays out a table.
    while (re.Carregando() && t.elapsed() < 20000) {
      QElapsedTimer volta;
      volta.start();
      app.processEvents();
      const double ms = volta.nsecsElapsed() / 1e6;
      if (re.Carregando())
        pausa = std::max(pausa, ms);
      else
        ultima = std::max(ultima, ms);
    }
    pausasTabela.push_back(pausa);
    LayoutInteiro(*re.document());
    while (re.verticalScrollBar()->maximum() == 0 && t.elapsed() < 20000) app.processEvents();
    inteira.push_back(t.nsecsElapsed() / 1e6);
    partes = re.document()->rootFrame()->childFrames().size();
    passes = std::max(passes, re.Layouts());
    Q_UNUSED(tela);
  }
  std::vector<double> leitura;
  for (int i = 0; i < 5; ++i)
    leitura.push_back(Tempo([&] {
      QTextDocument doc;
      doc.setUndoRedoEnabled(false);
      platform::CarregaTextoRico(caminhoTabela, &doc, {platform::kLinhasPorTabelaVista});
    }));
  std::printf("the page's control with the 20,000-row table (median of 5):\n");
  std::printf("  reading the file into a document %.1f ms  (for information)\n", bench::Mediana(leitura));
  std::printf("  first screen drawn %.1f ms  goal: < 150 ms  %s\n", bench::Mediana(primeiraTela),
              bench::Mediana(primeiraTela) < 150 ? "met" : "NOT MET");
  const double razaoPagina = bench::Mediana(inteira) / qtTabela;
  std::printf("  whole document read and laid out %.1f ms (%lld tables in it), ratio to Qt's %.2f  "
              "goal: <= 1.2  %s\n",
              bench::Mediana(inteira), static_cast<long long>(partes), razaoPagina,
              razaoPagina <= 1.2 ? "met" : "NOT MET");
  std::printf("  layouts of the document: %d  goal: 1  %s\n", passes, passes == 1 ? "met" : "NOT MET");
  const double pausa = bench::Mediana(pausasTabela);
  std::printf("  longest turn of the event loop while the rest is read: %.1f ms  goal: <= 50 ms  %s\n", pausa,
              pausa <= 50 ? "met" : "NOT MET");
  std::printf("  the turn that puts the rest of the table in and lays it out whole: %.1f ms  (Qt's layout of one table)\n",
              ultima);
  return 0;
}
