#include "platform/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// The window that `janela` belongs to: its transient parent's, else its
// parent's window.
QWidget* Dono(const QWidget* janela) {
  if (const QWindow* nativa = janela->windowHandle(); nativa && nativa->transientParent()) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == nativa->transientParent()) return w;
  }
  return janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
}

// Sees every window of the application lose the keyboard, before the
// window does.  A window that is being hidden loses it as it closes.
class VoltaAoDono : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() != QEvent::WindowDeactivate || !destino->isWidgetType()) return false;
    auto* janela = static_cast<QWidget*>(destino);
    const Qt::WindowType tipo = janela->windowType();
    if (!janela->isWindow() || !janela->isHidden() || (tipo != Qt::Window && tipo != Qt::Dialog)) return false;
    // A modal window still open keeps the keyboard: the one closing may have
    // been shown above it for another window.
    QWidget* alvo = QApplication::activeModalWidget();
    if (!alvo || alvo == janela || !alvo->isVisible()) alvo = Dono(janela);
    if (alvo && alvo != janela && alvo->isVisible()) {
      alvo->activateWindow();
      // The X server drops a request to focus that is stamped with a time
      // before the focus it took back from the closed window, which a busy
      // machine makes likely: ask again once later events are in, unless
      // some window has the keyboard by then.
      for (const int ms : {0, 50, 250})
        QTimer::singleShot(ms, alvo, [alvo] {
          if (alvo->isVisible() && !QApplication::activeWindow()) alvo->activateWindow();
        });
    }
    return false;
  }
};

// Installs one filter of the class T on the application, once.
template <class T> void InstalaUmaVez(QCoreApplication* aplicacao, const char* nome) {
  const QString n = QString::fromLatin1(nome);
  if (!aplicacao || aplicacao->findChild<QObject*>(n, Qt::FindDirectChildrenOnly)) return;
  auto* filtro = new T(aplicacao);
  filtro->setObjectName(n);
  aplicacao->installEventFilter(filtro);
}

}  // namespace

void BotoesTomamEnter(QCoreApplication* aplicacao) {
  InstalaUmaVez<EnterNoBotao>(aplicacao, "platform::EnterNoBotao");
}

void TecladoVoltaAoDono(QCoreApplication* aplicacao) {
  InstalaUmaVez<VoltaAoDono>(aplicacao, "platform::VoltaAoDono");
}

void SemEscape(QWidget* janela, std::function<void()> aoEscape) {
  if (!janela) return;
  janela->installEventFilter(new FiltroEscape(janela, std::move(aoEscape)));
}

}  // namespace platform
