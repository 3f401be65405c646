/*
 * A word-search window on the shared board frame. The constructor lays out the title, the
 * hidden-letter count, the counters, the memo and the clickable cells, then runs FormCreate.
 * CriaTabuleiro gives the frame CacaPalavras rules built from the current activity's Rodadas and
 * Quant with Gerador. A cell click goes to the rules' Marca; only an accepted mark repaints,
 * recounts and may end the round.
 */
#include "player/activities/cp.h"

#include "player/servicos.h"

namespace zelmo {

namespace {

constexpr uint32_t kPrata = 0xC0C0C0;

}  // namespace

TfrmCP::TfrmCP(QWidget* dono) : TfrmTabuleiro(dono, QString::fromUtf8("Caça-Palavras")) {
  setObjectName("frmCP");
  lblTitulo = CriaRotuloTopo("lblTitulo", QString::fromUtf8("Caça-Palavras"), 8, 6, 23);
  lblTitulo->setAlignment(Qt::AlignCenter);
  lblLetras = CriaRotuloTopo("lblLetras", "Letras Ocultas: 0", 184, 10, 17, "Letras Ocultas: 000");
  CriaContadores(336, 432);
  CriaMemo(8, 40, 216, 401);
  CriaCelulas(Qt::PointingHandCursor, true);
  FormCreate();
}

std::unique_ptr<regras::Tabuleiro> TfrmCP::CriaTabuleiro() {
  return std::make_unique<regras::CacaPalavras>(AtividadeAtual.Rodadas, AtividadeAtual.Quant, Gerador);
}

QString TfrmCP::TituloRelatorio() const { return QString::fromUtf8("CAÇA-PALAVRAS"); }

void TfrmCP::MostraContadores() {
  TfrmTabuleiro::MostraContadores();
  // When cp() yields nothing, only the base counters are refreshed.
  if (cp()) lblLetras->setText("Letras Ocultas: " + QString::number(cp()->letrasOcultas()));
}

void TfrmCP::Panel0Click(Painel* sender) {
  if (!AceitaEntrada()) return;
  const int n = NumeroDoPainel(sender);
  // When the mark is refused, nothing sounds or repaints, and Resolve is not reached.
  if (!jogo()->Marca(n)) return;
  TocaClick(1);
  MostraCasa(n);
  MostraContadores();
  if (jogo()->fimDaRodada()) FimDaRodada();
  Resolve();
}

void TfrmCP::AjudaNaPalavra(int k) {
  // A crossing cell not yet found flashes once for each of its words.
  for (const int n : jogo()->CasasDaAjuda(k)) {
    Panel(n)->setCor(kPrata);
    // The silver is painted before each interruption check, so leaving mid-help stops with at most
    // one cell still silver.
    Processa();
    if (Interrompida()) return;
    PintaAgora(this);
    Espera(200);
    MostraCasa(n);
    Processa();
    if (Interrompida()) return;
  }
}

}  // namespace zelmo
