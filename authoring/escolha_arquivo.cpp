#include "authoring/escolha_arquivo.h"

#include <QLineEdit>

#include "files/pastas.h"
#include "files/texto.h"

namespace pravo {

const QString kNenhum = QStringLiteral(" nenhum ");

int UltimoIgual(const QComboBox* lista, const QString& nome) {
  int escolhida = -1;
  const QString procurado = files::MinusculasAnsi(nome);
  for (int i = 0; i < lista->count(); ++i)
    if (files::MinusculasAnsi(lista->itemText(i)) == procurado) escolhida = i;
  return escolhida;
}

void PreencheLista(QComboBox* lista, const QStringList& nomes) {
  lista->clear();
  lista->addItem(kNenhum);
  lista->addItems(nomes);
  lista->setCurrentIndex(-1);
}

void EscolheNaLista(QComboBox* lista, const QString& nome) {
  lista->setCurrentIndex(nome.isEmpty() ? -1 : UltimoIgual(lista, nome));
}

QString EscolhidoNaLista(const QComboBox* lista) {
  return lista->currentIndex() > 0 ? lista->currentText() : QString();
}

EscolhaArquivo::EscolhaArquivo(Guarda guarda, QWidget* dono, bool editavel) : QComboBox(dono), guarda_(guarda) {
  setMaxVisibleItems(12);
  if (editavel) {
    // Only an entry picked from the list counts: typing is never completed
    // into an entry's name, and a typed text that equals an entry's name
    // chooses nothing when the typing ends (Enter or leaving the field).
    // The list takes its edit field only after the first look at the end
    // of the typing, and the last one comes after the list's own.
    auto* edicao = new QLineEdit(this);
    connect(edicao, &QLineEdit::editingFinished, this, [this] { fimDaDigitacao_ = true; });
    setLineEdit(edicao);
    setCompleter(nullptr);
    connect(edicao, &QLineEdit::editingFinished, this, [this] { fimDaDigitacao_ = false; });
    connect(edicao, &QLineEdit::textEdited, this, [this] { Esquece(); });
  }
  connect(this, &QComboBox::activated, this, [this] {
    if (fimDaDigitacao_) {
      DesfazEscolhaDigitada();
      return;
    }
    // A choice of the author's own replaces the kept name.
    Esquece();
    emit escolhida();
  });
}

void EscolhaArquivo::DesfazEscolhaDigitada() {
  const QString digitado = lineEdit()->text();
  setCurrentIndex(-1);
  setEditText(digitado);
}

void EscolhaArquivo::Esquece() {
  guardado_.clear();
  setPlaceholderText(QString());
}

void EscolhaArquivo::Preenche(const QStringList& nomes) {
  PreencheLista(this, nomes);
  Limpa();
}

void EscolhaArquivo::Limpa() {
  Esquece();
  setCurrentIndex(-1);
  if (isEditable()) setEditText(QString());
}

void EscolhaArquivo::Mostra(const QString& guardado) {
  Esquece();
  if (guarda_ == Guarda::Pagina) {
    EscolheNaLista(this, guardado);
    guardado_ = guardado;
    return;
  }
  // " nenhum " first, then the stored name's entry.
  setCurrentIndex(count() > 0 ? 0 : -1);
  if (guardado.isEmpty()) return;
  EscolheNaLista(this, guardado);
  if (currentIndex() > 0) return;
  setCurrentIndex(-1);
  // A name that is not a bare name names no file of the folder: it is not kept.
  if (!files::NomeSimples(guardado)) return;
  guardado_ = guardado;
  if (isEditable())
    setEditText(guardado);
  else
    setPlaceholderText(guardado);
}

bool EscolhaArquivo::TemEntrada() const {
  if (currentIndex() <= 0) return false;
  // In a list with an edit field, only the entry's own text counts.
  return !isEditable() || currentText() == itemText(currentIndex());
}

QString EscolhaArquivo::Escolhido() const {
  if (TemEntrada()) return itemText(currentIndex());
  if (currentIndex() == 0) return {};
  return guardado_;
}

}  // namespace pravo
