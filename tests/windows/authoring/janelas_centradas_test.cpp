// The dialogs that stand centred on the screen: the chooser, the
// configuration dialog and the small dialogs of the editors sit with their
// centre at the screen's, on each showing, where no window manager draws a
// frame around them.
#include <QDialog>
#include <functional>
#include <memory>

#include "apoio_autoria.h"
#include "authoring/arquivo.h"
#include "authoring/config.h"
#include "authoring/documents/lista.h"
#include "authoring/documents/titulo.h"
#include "authoring/editors/inserir.h"

namespace {

using teste::QuandoAbrir;

struct CasoJanela {
  const char* nome;
  std::function<QDialog*()> cria;
};

void PrintTo(const CasoJanela& c, std::ostream* os) { *os << c.nome; }

class JanelaCentrada : public teste::ProgramaTeste, public ::testing::WithParamInterface<CasoJanela> {};

TEST_P(JanelaCentrada, NoCentroDaTelaACadaVez) {
  for (const platform::Tela& tela : {platform::Tela{1024, 768, 96}, platform::Tela{1366, 768, 96},
                                     platform::Tela{1920, 1080, 96}}) {
    platform::DefineTela(tela);
    std::unique_ptr<QDialog> janela(GetParam().cria());
    for (int vez = 0; vez < 2; ++vez) {
      QRect vista;
      QuandoAbrir<QDialog>([&](QDialog* d) {
        vista = d->geometry();
        d->done(2);
      });
      janela->exec();
      // No window manager: no frame, the window itself centred.
      const QRect esperada(QPoint((tela.largura - janela->width()) / 2, (tela.altura - janela->height()) / 2),
                           janela->size());
      EXPECT_EQ(vista, esperada) << tela.largura << "x" << tela.altura << ", showing " << vez;
      janela->move(0, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogos, JanelaCentrada,
    ::testing::Values(CasoJanela{"escolha", [] { return new pravo::TfrmArquivo(); }},
                      CasoJanela{"configuracao", [] { return new pravo::TfrmConfig(); }},
                      CasoJanela{"inserir", [] { return new pravo::TfrmInserir(); }},
                      CasoJanela{"titulo", [] { return new pravo::TfrmTitulo(); }},
                      CasoJanela{"lista", [] { return new pravo::TfrmLista1(); }}),
    [](const ::testing::TestParamInfo<CasoJanela>& info) { return std::string(info.param.nome); });

}  // namespace
