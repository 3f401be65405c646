/*
 * Edits a page's picture in a dialog: a .wmf, .bmp or .jpg file from DirHiper is chosen and
 * previewed in a panel sized like the hypertext editor's picture pane. The picture is shown either
 * at its own size or at a size set with the two scroll bars. Each show that is not spontaneous
 * copies the editor's current picture and mode into the preview, and the editor copies imgFigura
 * back after exec. escolha_ holds the last list index that was read, so a failed read puts the
 * list back to it.
 */
#include "authoring/documents/figura.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>
#include <stdexcept>

#include "authoring/documents/hiper.h"
#include "authoring/erros.h"
#include "authoring/formulario.h"
#include "authoring/global.h"
#include "authoring/janelas.h"
#include "authoring/escolha_arquivo.h"
#include "authoring/listador.h"
#include "files/convencoes.h"
#include "files/geometria_hiper.h"
#include "files/pastas.h"
#include "platform/escala.h"
#include "platform/imagem.h"
#include "platform/mensagens.h"
#include "platform/quadro_hiper.h"
#include "platform/teclado.h"

namespace pravo {

namespace {

// The preview panel's background, in the form PintaFundo takes.
constexpr uint32_t kCreme = 14745599;

// Starts at 10 with steps of 10 and 100; rdbAjustarClick lowers the maximum to what the panel
// allows before any value is used.
QScrollBar* Barra(QWidget* dono, const char* nome, const QRect& lugar) {
  auto* b = new QScrollBar(Qt::Horizontal, dono);
  b->setObjectName(QString::fromLatin1(nome));
  b->setRange(10, 1000);
  b->setValue(10);
  b->setSingleStep(10);
  b->setPageStep(100);
  b->setGeometry(lugar);
  return b;
}

QLabel* Rotulo(QWidget* dono, const char* nome, const QString& texto, const QRect& lugar) {
  auto* l = new QLabel(texto, dono);
  l->setObjectName(QString::fromLatin1(nome));
  l->setGeometry(lugar);
  return l;
}

}  // namespace

// The picture is loaded into a local first, so a file that fails to load reports its own error and
// leaves *figura as it was.
bool LeFiguraDaPagina(QWidget* dono, const QString& caminho, platform::Figura* figura) {
  platform::Figura lida;
  if (!lida.Carrega(caminho)) {
    MostraErro(dono, std::runtime_error(lida.erro().toStdString()));
    return false;
  }
  *figura = lida;
  return true;
}

TfrmFigura::TfrmFigura(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmFigura"));
  setWindowTitle(QStringLiteral("Características da Figura"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  resize(640, 480);

  pnlFigura = new QFrame(this);
  pnlFigura->setObjectName(QStringLiteral("pnlFigura"));
  pnlFigura->setGeometry(8, 72, 624, 360);
  pnlFigura->setAutoFillBackground(true);
  platform::PintaFundo(pnlFigura, kCreme);
  imgFigura = new platform::Imagem(pnlFigura);
  imgFigura->setObjectName(QStringLiteral("imgFigura"));

  Label3 = Rotulo(this, "Label3", QStringLiteral("Arquivo:"), QRect(8, 10, 60, 20));
  cboArquivo = new EscolhaArquivo(EscolhaArquivo::Guarda::Pagina, this);
  cboArquivo->setObjectName(QStringLiteral("cboArquivo"));
  cboArquivo->setGeometry(72, 8, 200, 24);
  rdbOriginal = new QRadioButton(QStringLiteral("Tamanho Original"), this);
  rdbOriginal->setObjectName(QStringLiteral("rdbOriginal"));
  rdbOriginal->setGeometry(290, 10, 150, 20);
  rdbAjustar = new QRadioButton(QStringLiteral("Ajustar Tamanho"), this);
  rdbAjustar->setObjectName(QStringLiteral("rdbAjustar"));
  rdbAjustar->setGeometry(290, 36, 150, 20);
  rdbAjustar->setChecked(true);
  // Both radio buttons stay hidden until a file has been read in cboArquivoChange.
  rdbOriginal->hide();
  rdbAjustar->hide();
  lblLargura = Rotulo(this, "lblLargura", QStringLiteral("Largura:"), QRect(8, 40, 60, 20));
  scbLargura = Barra(this, "scbLargura", QRect(72, 40, 200, 18));
  lblAltura = Rotulo(this, "lblAltura", QStringLiteral("Altura:"), QRect(450, 10, 60, 20));
  scbAltura = Barra(this, "scbAltura", QRect(450, 36, 180, 18));
  btnSair = Botao(QStringLiteral("Sair"), "btnSair", QRect(532, 442, 100, 30), this);

  connect(cboArquivo, &QComboBox::activated, this, &TfrmFigura::cboArquivoChange);
  connect(rdbOriginal, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) rdbOriginalClick();
  });
  connect(rdbAjustar, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) rdbAjustarClick();
  });
  connect(scbLargura, &QScrollBar::valueChanged, this, &TfrmFigura::scbLarguraChange);
  connect(scbAltura, &QScrollBar::valueChanged, this, &TfrmFigura::scbAlturaChange);
  connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
  // No cancel: only "Sair" closes, and what the dialog holds is taken.
  platform::SemEscape(this);
  platform::EscalaTelaInteira(this);
  // The button's distance from the bottom after scaling, which resizeEvent keeps; only a positive
  // margin moves the button.
  margemSair_ = height() - btnSair->y();
}

void TfrmFigura::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (margemSair_ > 0) btnSair->move(btnSair->x(), height() - margemSair_);
}

void TfrmFigura::PreencheArquivos() {
  QStringList nomes;
  for (const char* mascara : {"*.wmf", "*.bmp", "*.jpg"})
    nomes += ListaPasta(DirHiper, QString::fromLatin1(mascara));
  cboArquivo->Preenche(nomes);
  // The index to return to if the next chosen file cannot be read.
  escolha_ = cboArquivo->currentIndex();
}

void TfrmFigura::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Shows that come from the window system, such as a restore, do not reload the preview.
  if (e->spontaneous()) return;
  FormActivate();
}

void TfrmFigura::FormActivate() {
  auto* editor = qobject_cast<TfrmHiper*>(Janela(QStringLiteral("TfrmHiper")));
  if (editor) {
    const platform::Tela tela = platform::TelaAtual();
    const QSize painel = editor->quadro->pnlRightTop->size();
    // Centred across the screen and within 90% of its height, shifted down by 5%: a 1000×800
    // screen with a 600×400 pane gives x = 200 and y = (720 − 400) / 2 + 40 = 200.
    pnlFigura->setGeometry((tela.largura - painel.width()) / 2,
                           (files::Arredonda(tela.altura * 0.9) - painel.height()) / 2 +
                               files::Arredonda(tela.altura * 0.05),
                           painel.width(), painel.height());
    // Keeps the controls above the panel where they overlap.
    pnlFigura->lower();
    imgFigura->CopiaDe(*editor->imgFigura);
  }
  const bool original = imgFigura->AutoSize();
  {
    // Signals are blocked and the handler is called directly, so it runs exactly once even when
    // that button was already checked and toggled would not fire.
    const QSignalBlocker quieto1(rdbOriginal), quieto2(rdbAjustar);
    (original ? rdbOriginal : rdbAjustar)->setChecked(true);
  }
  if (original)
    rdbOriginalClick();
  else
    rdbAjustarClick();
  CentralizaFigura();
}

void TfrmFigura::CentralizaFigura() {
  imgFigura->move(files::CentroNoPainel(pnlFigura->size(), imgFigura->size()));
}

void TfrmFigura::MostraBarras(bool mostra) {
  for (QWidget* w : {static_cast<QWidget*>(lblLargura), static_cast<QWidget*>(scbLargura),
                     static_cast<QWidget*>(lblAltura), static_cast<QWidget*>(scbAltura)})
    w->setVisible(mostra);
}

void TfrmFigura::rdbOriginalClick() {
  imgFigura->DefineStretch(false);
  imgFigura->DefineAutoSize(true);
  MostraBarras(false);
  CentralizaFigura();
}

void TfrmFigura::rdbAjustarClick() {
  // AutoSize is turned off first, so the valueChanged signals from the setValue calls below resize
  // the picture instead of being ignored.
  imgFigura->DefineAutoSize(false);
  imgFigura->DefineStretch(true);
  const QSize tamanho = imgFigura->size();
  // Up to the preview pane less 10, and never beyond what the page record
  // carries (the design area, wider than the pane only on wide screens).
  const platform::Tela tela = platform::TelaAtual();
  const QSize area = files::AreaDoDesenho(QSize(tela.largura, tela.altura));
  // For example, a 600-pixel panel and an 800-pixel area give a maximum of 590, so a 700-pixel
  // picture is clamped to 590; the floor of 10 keeps the range valid in a tiny panel.
  scbLargura->setMaximum(std::max(10, std::min(pnlFigura->width() - 10, area.width())));
  scbAltura->setMaximum(std::max(10, std::min(pnlFigura->height() - 10, area.height())));
  scbLargura->setValue(std::clamp(tamanho.width(), 10, scbLargura->maximum()));
  scbAltura->setValue(std::clamp(tamanho.height(), 10, scbAltura->maximum()));
  // Also covers values that did not change and so emitted no signal.
  imgFigura->resize(scbLargura->value(), scbAltura->value());
  MostraBarras(true);
  CentralizaFigura();
}

void TfrmFigura::scbLarguraChange() {
  // The bars do nothing while the picture keeps its own size.
  if (imgFigura->AutoSize()) return;
  imgFigura->resize(scbLargura->value(), imgFigura->height());
  CentralizaFigura();
}

void TfrmFigura::scbAlturaChange() {
  if (imgFigura->AutoSize()) return;
  imgFigura->resize(imgFigura->width(), scbAltura->value());
  CentralizaFigura();
}

void TfrmFigura::cboArquivoChange() {
  const int indice = cboArquivo->currentIndex();
  // Index 0, or no entry at all, reads no file and is simply recorded.
  if (indice <= 0) {
    escolha_ = indice;
    return;
  }
  platform::Figura lida;
  // Chosen here, or the stored picture while the editor opens the page.
  QWidget* dono = isVisible() ? static_cast<QWidget*>(this) : Janela(QStringLiteral("TfrmHiper"));
  const QString nome = cboArquivo->currentText();
  if (!LeFiguraDaPagina(dono, files::ResolveCaminho(DirHiper + nome), &lida)) {
    // Returns the list to the last choice that was read.
    cboArquivo->setCurrentIndex(escolha_);
    // The page's own stored name, which the list remembers, goes too.
    if (cboArquivo->Escolhido().compare(nome, Qt::CaseInsensitive) == 0) cboArquivo->Limpa();
    return;
  }
  escolha_ = indice;
  // The picture is set after this handler has run, so the new file is then centred by the next
  // line.
  if (!rdbOriginal->isChecked())
    rdbOriginal->setChecked(true);  // runs rdbOriginalClick
  rdbOriginal->show();
  rdbAjustar->show();
  imgFigura->DefineFigura(lida);
  CentralizaFigura();
}

}  // namespace pravo
