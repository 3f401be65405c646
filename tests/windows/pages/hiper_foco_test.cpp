// Where the focus goes on a hypertext page after a link and after "Voltar":
// to "Próxima" whenever the page has an item file, an empty one too, and
// never left on an empty list.
#include "player/pages/hiper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "player/global.h"
#include "support/modal.h"
#include "windows/pages/apoio_hiper.h"
#include "windows/pages/apoio_paginas.h"

namespace {

using apoio::ItemHiper;
using zelmo::TfrmHiper;

class FocoHiper : public apoio::TestePagina {
 protected:
  void SetUp() override {
    TestePagina::SetUp();
    QDir().mkpath(pasta.caminho() + "bio");
    apoio::GravaHiper(Caminho("a.hpr"), apoio::PaginaHiper("Página A", "", ""),
                      {ItemHiper("Para D", "d.hpr", 20, 30), ItemHiper("Para B", "b.hpr", 50, 50)});
    apoio::GravaHiper(Caminho("b.hpr"), apoio::PaginaHiper("Página B", "", ""),
                      {ItemHiper("Para D", "d.hpr", 20, 30)});
    // D's item file is there and holds no item.
    apoio::GravaHiper(Caminho("d.hpr"), apoio::PaginaHiper("Página D", "", ""), {});
    janela = std::make_unique<TfrmHiper>();
  }
  void TearDown() override {
    janela.reset();
    TestePagina::TearDown();
  }
  QString Caminho(const QString& nome) const { return pasta.caminho() + "bio/" + nome; }

  // Follows the list's line `linha` as the student does: a click on it,
  // then a double click.
  static void Segue(TfrmHiper* j, int linha) {
    const QRect r = j->lstItens->visualItemRect(j->lstItens->item(linha));
    QTest::mouseClick(j->lstItens->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(j->lstItens->viewport(), Qt::LeftButton, {}, r.center());
  }
  static QString Foco(TfrmHiper* j) { return j->focusWidget() ? j->focusWidget()->objectName() : QString(); }

  void Mostra(std::function<void(TfrmHiper*)> acao) {
    Pagina(files::kHipertexto, "a.hpr");
    TfrmHiper* j = janela.get();
    apoio::Quando([j] { return j->isVisible() && j->ativada(); },
                  [j, acao] {
                    j->activateWindow();
                    acao(j);
                    if (j->isVisible()) j->btnProxima->click();
                  });
    janela->exec();
  }

  std::unique_ptr<TfrmHiper> janela;
};

TEST_F(FocoHiper, LigacaoParaPaginaDeArquivoDeItensVazio) {
  Mostra([](TfrmHiper* j) {
    EXPECT_EQ(Foco(j), "btnProxima");
    Segue(j, 0);
    ASSERT_EQ(j->lblTitulo->text(), "Página D");
    EXPECT_EQ(j->lstItens->count(), 0);
    EXPECT_EQ(Foco(j), "btnProxima");
  });
}

// "Voltar", pressed with the keys, shows the page before with the focus on
// "Próxima", also when it empties the stack and is disabled.
TEST_F(FocoHiper, VoltarPelasTeclas) {
  Mostra([](TfrmHiper* j) {
    Segue(j, 1);
    ASSERT_EQ(j->lblTitulo->text(), "Página B");
    Segue(j, 0);
    ASSERT_EQ(j->lblTitulo->text(), "Página D");
    for (const char* titulo : {"Página B", "Página A"}) {
      j->btnVoltar->setFocus(Qt::TabFocusReason);
      QTest::keyClick(j->btnVoltar, Qt::Key_Space);
      EXPECT_EQ(j->lblTitulo->text(), QString::fromUtf8(titulo));
      EXPECT_EQ(Foco(j), "btnProxima") << titulo;
    }
    EXPECT_FALSE(j->btnVoltar->isEnabled());
  });
}

}  // namespace
