// The authoring program's default error handler: a failure that no window
// handles itself (an input/output error of a record file, a printer error)
// is shown in a message box with the program's title as caption and the
// standard text of the failure; the event in progress ends and the program
// goes on.
#pragma once

#include <QString>
#include <exception>

#include "files/arquivo_registros.h"
#include "platform/aplicacao.h"
#include "platform/mensagens.h"

class QWidget;

namespace pravo {

// Shows the failure: caption "Pravo II", an error icon, the failure's text
// (for an input/output error also the file's path) and an OK button.  A file
// that is open for editing elsewhere is told as the editors' warnings are:
// caption "Atenção !", one OK button.
inline void MostraErro(QWidget* dono, const std::exception& erro) {
  if (const auto* emEdicao = dynamic_cast<const files::ArquivoEmEdicao*>(&erro)) {
    const QString nome = emEdicao->path().section(QLatin1Char('/'), -1);
    platform::MensagemOK(dono,
                         QStringLiteral("O arquivo %1 está sendo editado em outra janela ou por outro usuário.").arg(nome),
                         QStringLiteral("Atenção !"));
    return;
  }
  platform::MostraErro(dono, QStringLiteral("Pravo II"), erro);
}

// After a failure has kept a window open with the author's work (a store on
// leaving): `naoGravado` ("O registro não foi gravado.") and the question
// whether to leave all the same, caption "Atenção !", Yes and No, No the
// default.  True for Yes: the window closes without the work.
inline bool SaiSemGravar(QWidget* dono, const QString& naoGravado) {
  return platform::PerguntaSimNaoPadraoNao(dono, naoGravado + QStringLiteral("\nVocê quer sair assim mesmo ?"),
                                           QStringLiteral("Atenção !"));
}

// The application object of Pravo2: every event that ends in an exception
// is reported through MostraErro instead of ending the program.
class Aplicacao : public platform::Aplicacao {
 public:
  Aplicacao(int& argc, char** argv) : platform::Aplicacao(argc, argv, QStringLiteral("Pravo II")) {}
};

}  // namespace pravo
