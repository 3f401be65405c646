/*
 * Builds the modal box that asks for a page's title: a 60-character field in a large Times New
 * Roman face and blue text, above a default OK button that accepts the dialog. Each showing the
 * program makes (a show that is not spontaneous) runs FormActivate, which puts the focus in the
 * field, so the author can type at once.
 */
#include "authoring/documents/titulo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "authoring/formulario.h"
#include "platform/escala.h"
#include "platform/teclado.h"
#include "platform/fonte.h"
#include "platform/mensagens.h"

namespace pravo {

TfrmTitulo::TfrmTitulo(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmTitulo"));
  setWindowTitle(QStringLiteral("Titulo"));
  // Only a title hint is given with CustomizeWindowHint, so the title bar has no close, minimise
  // or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  resize(592, 132);
  Label1 = new QLabel(QStringLiteral("Digite aqui o Título desta página:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 12, 560, 20);
  edtTitulo = new QLineEdit(this);
  edtTitulo->setObjectName(QStringLiteral("edtTitulo"));
  // Titles longer than 60 characters cannot be typed or pasted in.
  edtTitulo->setMaxLength(60);
  edtTitulo->setGeometry(16, 36, 560, 36);
  edtTitulo->setFont(FonteDesenho(QStringLiteral("Times New Roman"), 23, true, true));
  platform::CorDoTexto(edtTitulo, platform::CorDe(platform::kAzul));
  btnSair = Botao(QStringLiteral("OK"), "btnSair", QRect(246, 88, 100, 30), this);
  // As the default button, OK is pressed by Enter in the field.
  btnSair->setDefault(true);
  connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
  // No cancel: only "OK" closes, and what the dialog holds is taken.
  platform::SemEscape(this);
  // Centring comes after scaling so that it uses the window's final size.
  platform::EscalaJanelaPequena(this);
  platform::CentraNaTela(this);
}

void TfrmTitulo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous shows come from the window system (such as a restore from minimised) and leave the
  // focus where it was.
  if (!e->spontaneous()) FormActivate();
}

void TfrmTitulo::FormActivate() {
  edtTitulo->setFocus();
}

}  // namespace pravo
