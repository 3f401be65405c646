#include "platform/teclado.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace platform {

namespace {

bool ETecla(const QEvent* evento, Qt::Key tecla) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<const QKeyEvent*>(evento);
  return k->key() == tecla && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool EEnter(const QEvent* evento) { return ETecla(evento, Qt::Key_Return) || ETecla(evento, Qt::Key_Enter); }

// Sees every event of the application before its receiver does.  Enter sent
// to a focused push button is left first to the button and to the filters of
// the window (a board that takes every key first); when the button passes it
// on to its parent (it is neither its window's default nor an automatic
// default, which click themselves), it clicks the button there, before the
// dialog would press its default.
class EnterNoBotao : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (!EEnter(evento) || !destino->isWidgetType()) return false;
    if (auto* botao = qobject_cast<QPushButton*>(destino)) {
      botao_ = botao->hasFocus() ? botao : nullptr;
      evento_ = evento;
      return false;
    }
    QPointer<QPushButton> botao = botao_;
    if (!botao || evento != evento_ || !static_cast<QWidget*>(destino)->isAncestorOf(botao)) return false;
    botao_ = nullptr;
    evento_ = nullptr;
    if (!botao->hasFocus() || !botao->isEnabled() || !botao->isVisible()) return false;
    evento->accept();
    botao->click();
    return true;
  }

 private:
  // The Enter that a focused button is handling now, and the button.
  QPointer<QPushButton> botao_;
  const QEvent* evento_ = nullptr;
};

// Sees the events of one window: Escape that reached it closes nothing.
class FiltroEscape : public QObject {
 public:
  FiltroEscape(QWidget* janela, std::function<void()> aoEscape) : QObject(janela), aoEscape_(std::move(aoEscape)) {}

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (destino != parent() || !ETecla(evento, Qt::Key_Escape)) return false;
    evento->accept();
    if (aoEscape_) aoEscape_();
    return true;
  }

 private:
  std::function<void()> aoEscape_;
};

}  // namespace

void BotoesTomamEnter(QCoreApplication* aplicacao) {
  static const QString kNome = QStringLiteral("platform::EnterNoBotao");
  if (!aplicacao || aplicacao->findChild<QObject*>(kNome, Qt::FindDirectChildrenOnly)) return;
  auto* filtro = new EnterNoBotao(aplicacao);
  filtro->setObjectName(kNome);
  aplicacao->installEventFilter(filtro);
}

void SemEscape(QWidget* janela, std::function<void()> aoEscape) {
  if (!janela) return;
  janela->installEventFilter(new FiltroEscape(janela, std::move(aoEscape)));
}

}  // namespace platform
