/*
 * Builds the before-or-after dialog: a two-item radio group that starts on "antes" and an OK
 * button that ends it with done(1). The design size is first fixed at 193 x 91. The limits are
 * then lifted so that scaling can resize the window, and then fixed again at the scaled size.
 * Instancia hands out one shared dialog. Nothing here resets the radio group, so each later use
 * opens on the last choice.
 */
#include "authoring/editors/inserir.h"

#include <QPointer>
#include <QPushButton>

#include "authoring/editors/controles.h"
#include "authoring/formulario.h"
#include "authoring/janelas.h"
#include "platform/escala.h"

namespace pravo {

TfrmInserir::TfrmInserir(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmInserir"));
  setWindowTitle(QStringLiteral("Inserir"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(193, 91);
  setFont(FonteDesenho(QStringLiteral("MS Sans Serif"), 13));

  RadioGroup1 = new GrupoRadio(QStringLiteral(" Inserir"),
                               {QStringLiteral("antes"), QStringLiteral("depois")}, 2, this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 4, 177, 45);
  // Index 0 is "antes"; this is the only place the choice is set by the program.
  RadioGroup1->DefineItemIndex(0);

  btnSair = new QPushButton(QStringLiteral("OK"), this);
  btnSair->setObjectName(QStringLiteral("btnSair"));
  btnSair->setGeometry(59, 58, 75, 25);
  btnSair->setDefault(true);
  // With reject overridden to do nothing, this button is the dialog's only way out.
  connect(btnSair, &QPushButton::clicked, this, [this] { done(1); });

  // FormCreate: scaled only; the size stays the scaled design.
  setMinimumSize(0, 0);
  // The earlier setFixedSize had pinned both limits; releasing them lets EscalaJanelaPequena
  // change the size.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  platform::EscalaJanelaPequena(this);
  setFixedSize(size());
  platform::CentraNaTela(this);
}

// Any index but 1, including "antes" (0), means the new record goes at the current position.
bool TfrmInserir::Depois() const { return RadioGroup1->ItemIndex() == 1; }

TfrmInserir* TfrmInserir::Instancia() {
  // A window found under the class name takes precedence, so every editor shares that one dialog
  // and its choice.
  if (auto* frm = qobject_cast<TfrmInserir*>(Janela(QStringLiteral("TfrmInserir")))) return frm;
  // The QPointer becomes null if the parentless window is deleted, and a fresh one is then made on
  // the next call.
  static QPointer<TfrmInserir> proprio;
  if (!proprio) proprio = new TfrmInserir(nullptr);
  return proprio;
}

}  // namespace pravo
