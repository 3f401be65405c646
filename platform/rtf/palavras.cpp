// The control words of the RTF reader.  A word it does not know is passed
// over; a destination it does not know, marked with \*, is skipped whole.
#include <algorithm>

#include "platform/rtf/interno/leitor.h"
#include "platform/rtf/interno/palavras.h"

namespace platform::rtf_interno {

// Handles one control word and its optional numeric parameter. Tabela() maps the word to a P
// value, and the switch then changes the group's character or paragraph state, fills the font,
// colour, list and row tables, or emits text.
void Leitor::Palavra(const QByteArray& palavra, bool temParam, int param) {
  const auto& tabela = Tabela();
  auto it = tabela.constFind(palavra);
  // asterisco_ is read and cleared before anything else, so \* applies only to the word right
  // after it.
  const bool asterisco = asterisco_;
  asterisco_ = false;
  if (it == tabela.constEnd()) {
    // An unknown destination marked \* is skipped with all it holds.
    if (asterisco) {
      DescarregaBytes();
      g().destino = Destino::Ignora;
    }
    return;
  }
  const P cmd = it.value();
  const bool liga = !temParam || param != 0;  // \b and \b1 on, \b0 off
  Grupo& gr = g();
  Caractere& c = gr.c;
  Paragrafo& p = gr.p;
  const Destino destino = gr.destino;

  // Whatever changes the state ends the text before it.
  if (cmd != P::U && cmd != P::Uc) DescarregaBytes();

  switch (cmd) {
    // These words are known but change nothing here.
    case P::Rtf:
    case P::Aceitar:
    case P::ShpPict:
      break;
    case P::Ignorar:
      // From here on, Emite drops whatever this group holds.
      gr.destino = Destino::Ignora;
      break;
    case P::FonteTabela:
      gr.destino = Destino::Fontes;
      break;
    case P::CorTabela:
      gr.destino = Destino::Cores;
      // Components start unset, so an empty first entry gives the invalid colour.
      r_ = gr_ = bl_ = -1;
      break;
    case P::Pict:
      // Pictures outside body text are skipped whole.
      if (destino != Destino::Texto) {
        gr.destino = Destino::Ignora;
        break;
      }
      // Text before the picture is flushed, so the picture lands after it.
      AntesDaEstrutura();
      gr.destino = Destino::Figura;
      figura_ = DadosFigura();
      nibble_ = -1;
      break;
    case P::ListTable:
      gr.destino = Destino::Listas;
      break;
    case P::List:
      // \list counts only inside \listtable. Each one starts a new ListDef, which later \listid
      // and \listlevel words fill in.
      if (destino == Destino::Listas) {
        gr.destino = Destino::Lista;
        listas_ << ListaDef();
      } else {
        gr.destino = Destino::Ignora;
      }
      break;
    case P::ListLevel:
      if (destino == Destino::Lista && !listas_.isEmpty()) {
        gr.destino = Destino::NivelLista;
        // At most nine levels are kept. A tenth \listlevel still enters NivelLista, but its
        // \levelnfc and level text go to the ninth level.
        if (listas_.last().niveis.size() < 9) listas_.last().niveis << NivelDef();
      } else {
        gr.destino = Destino::Ignora;
      }
      break;
    case P::LevelText:
      gr.destino = destino == Destino::NivelLista ? Destino::NivelTexto : Destino::Ignora;
      break;
    case P::ListOverrideTable:
      gr.destino = Destino::Sobreposicoes;
      break;
    case P::ListOverride:
      gr.destino = destino == Destino::Sobreposicoes ? Destino::Sobreposicao : Destino::Ignora;
      // Reset so that an override without \listid maps to id 0.
      sobreposicaoId_ = 0;
      break;
    case P::ListText:
    case P::PnText:
      if (destino != Destino::Texto) {
        gr.destino = Destino::Ignora;
        break;
      }
      // \listtext and \pntext hold marker text. The run before it is flushed, and the marker is
      // gathered apart in marca_.
      DescarregaRun();
      marca_.clear();
      gr.destino = Destino::MarcaLista;
      break;
    case P::Pn:
      if (destino != Destino::Texto) {
        gr.destino = Destino::Ignora;
        break;
      }
      gr.destino = Destino::Pn;
      // The prefix and suffix restart with each \pn group.
      p.pnAntes.clear();
      p.pnDepois.clear();
      break;
    case P::PnTxtA:
      // \pntxta holds the text after the number and \pntxtb the text before it.
      gr.destino = destino == Destino::Pn ? Destino::PnDepois : Destino::Ignora;
      break;
    case P::PnTxtB:
      gr.destino = destino == Destino::Pn ? Destino::PnAntes : Destino::Ignora;
      break;

    case P::Deff:
      // A new default changes the font that FonteDe falls back to.
      deff_ = param;
      TabelasMudaram();
      break;
    case P::AnsiCpg:
      // \ansicpg0 or a negative value keeps the current code page.
      if (param > 0) ansicpg_ = param;
      break;
    case P::Ansi:
      ansicpg_ = 1252;
      break;
    case P::Mac:
      ansicpg_ = 10000;
      break;
    case P::Pc:
      ansicpg_ = 437;
      break;
    case P::Pca:
      ansicpg_ = 850;
      break;
    case P::FCharset:
      if (destino == Destino::Fontes) {
        TabelasMudaram();
        // Applies to the font whose \f opened the current entry.
        fontes_[fonteAtual_].charset = param;
      }
      break;
    case P::Cpg:
      if (destino == Destino::Fontes) {
        TabelasMudaram();
        fontes_[fonteAtual_].codepage = param;
      }
      break;
    case P::Red:
      r_ = param;
      break;
    case P::Green:
      gr_ = param;
      break;
    case P::Blue:
      bl_ = param;
      break;

    // \plain restores the default character state; font -1 means the \deff font in FonteDe.
    case P::Plain: {
      const int fonte = -1;
      c = Caractere();
      c.fonte = fonte;
      break;
    }
    case P::B:
      c.negrito = liga;
      break;
    case P::I:
      c.italico = liga;
      break;
    case P::Ul:
      c.sublinhado = liga;
      break;
    case P::UlNone:
      c.sublinhado = false;
      break;
    case P::Strike:
      c.riscado = liga;
      break;
    case P::F:
      // In the font table, \f opens an entry and clears its name unless kMaxFontes has been
      // reached. Elsewhere it selects the font for the text.
      if (destino == Destino::Fontes) {
        fonteAtual_ = param;
        if (fontes_.size() < kMaxFontes) {
          TabelasMudaram();
          fontes_[param].nome.clear();
        }
      } else {
        c.fonte = param;
      }
      break;
    case P::Fs:
      // \fs with no value resets to 24 half-points (12 pt); a given value is clamped to 2..3276.
      c.meiosPontos = temParam ? std::clamp(param, 2, 3276) : 24;
      break;
    case P::Cf:
      c.cor = param;
      break;
    case P::Cb:
    case P::Highlight:
      // \cb and \highlight both set the background index; index 0 gives no background in
      // NovoFormato.
      c.fundo = param;
      break;
    case P::Super:
      c.vertical = liga ? 1 : 0;
      break;
    case P::Sub:
      c.vertical = liga ? 2 : 0;
      break;
    case P::NoSuperSub:
      c.vertical = 0;
      break;
    case P::V:
      c.oculto = liga;
      break;
    case P::Caps:
      c.maiusculas = liga;
      break;
    case P::Scaps:
      c.versalete = liga;
      break;

    case P::Pard:
      // Text already gathered keeps the old paragraph's format before \pard resets it.
      if (destino == Destino::Texto) DescarregaRun();
      p = Paragrafo();
      break;
    case P::Ql:
      p.alinhamento = Qt::AlignLeft;
      break;
    case P::Qr:
      p.alinhamento = Qt::AlignRight;
      break;
    case P::Qc:
      p.alinhamento = Qt::AlignHCenter;
      break;
    case P::Qj:
      p.alinhamento = Qt::AlignJustify;
      break;
    case P::Li:
      p.li = param;
      break;
    case P::Ri:
      p.ri = param;
      break;
    case P::Fi:
      p.fi = param;
      break;
    case P::Sb:
      p.sb = param;
      break;
    case P::Sa:
      p.sa = param;
      break;
    case P::Sl:
      p.sl = param;
      break;
    case P::SlMult:
      p.slmult = liga;
      break;
    case P::Tx:
      // Each \tx closes a tab stop with the kind set by any \tqr, \tqc or \tqdec before it, and
      // the kind then returns to left. At most 64 stops are kept.
      if (p.tabs.size() < 64) p.tabs << Tabulacao{param, p.proximaTab};
      p.proximaTab = QTextOption::LeftTab;
      break;
    case P::Tqr:
      p.proximaTab = QTextOption::RightTab;
      break;
    case P::Tqc:
      p.proximaTab = QTextOption::CenterTab;
      break;
    case P::Tqdec:
      p.proximaTab = QTextOption::DelimiterTab;
      break;
    case P::InTbl:
      // The run is flushed on entering or leaving a table, so its text keeps the table state it
      // was read in.
      if (destino == Destino::Texto) DescarregaRun();
      p.naTabela = liga;
      break;
    case P::Itap:
      if (destino == Destino::Texto) DescarregaRun();
      p.naTabela = param > 0;
      break;
    case P::PageBb:
      p.quebraAntes = liga;
      break;
    case P::Ls:
      if (destino == Destino::Sobreposicao) {
        // Inside \listoverride, \ls is the override's number and is mapped to the list id already
        // read there, so \listid must come before \ls. Elsewhere it picks the paragraph's
        // override, and a negative value becomes 0, meaning no list.
        if (sobreposicoes_.size() < kMaxFontes) sobreposicoes_.insert(param, sobreposicaoId_);
      } else {
        p.ls = std::max(0, param);
      }
      break;
    case P::Ilvl:
      p.ilvl = param;
      break;
    case P::PnLvlBlt:
      // \pnlvlblt and \pnlvlbody set pnTipo 1 and 2 at level 1, \pnlvlN sets 2 at level N (clamped
      // to 1..9), and \pnlvlcont sets 0.
      p.pnTipo = 1;
      p.pnNivel = 1;
      break;
    case P::PnLvlBody:
      p.pnTipo = 2;
      p.pnNivel = 1;
      break;
    case P::PnLvlCont:
      p.pnTipo = 0;
      break;
    case P::PnLvl:
      p.pnTipo = 2;
      p.pnNivel = std::clamp(param, 1, 9);
      break;
    case P::PnDec:
      p.pnEstilo = QTextListFormat::ListDecimal;
      break;
    case P::PnUcRm:
      p.pnEstilo = QTextListFormat::ListUpperRoman;
      break;
    case P::PnLcRm:
      p.pnEstilo = QTextListFormat::ListLowerRoman;
      break;
    case P::PnUcLtr:
      p.pnEstilo = QTextListFormat::ListUpperAlpha;
      break;
    case P::PnLcLtr:
      p.pnEstilo = QTextListFormat::ListLowerAlpha;
      break;

    case P::Par:
      FimParagrafo(false);
      break;
    case P::Page:
      FimParagrafo(true);
      break;
    case P::Line:
      QuebraLinha();
      break;
    case P::Tab:
      Emite(QStringLiteral("\t"));
      break;
    case P::EmDash:
      Emite(QString(QChar(0x2014)));
      break;
    case P::EnDash:
      Emite(QString(QChar(0x2013)));
      break;
    case P::Bullet:
      Emite(QString(QChar(0x2022)));
      break;
    case P::LQuote:
      Emite(QString(QChar(0x2018)));
      break;
    case P::RQuote:
      Emite(QString(QChar(0x2019)));
      break;
    case P::LDblQuote:
      Emite(QString(QChar(0x201C)));
      break;
    case P::RDblQuote:
      Emite(QString(QChar(0x201D)));
      break;
    case P::EmSpace:
      Emite(QString(QChar(0x2003)));
      break;
    case P::EnSpace:
      Emite(QString(QChar(0x2002)));
      break;
    case P::QmSpace:
      Emite(QString(QChar(0x2005)));
      break;
    case P::U: {
      DescarregaBytes();
      const int v = param < 0 ? param + 65536 : param;
      // Values of 0 or above 0xFFFF emit nothing, and nothing is emitted inside picture data.
      if (temParam && v > 0 && v <= 0xFFFF && destino != Destino::Figura) Emite(QString(QChar(char16_t(v))));
      // The next gr.uc bytes are the fallback text; ByteTexto skips them.
      pular_ = gr.uc;
      break;
    }
    case P::Uc:
      gr.uc = std::clamp(param, 0, 16);
      break;

    case P::TRowD:
      // \trowd starts a new row definition and drops the previous cell boundaries.
      linha_ = Linha();
      break;
    case P::CellX:
      if (linha_.cellx.size() < 64) {
        // Each \cellx adds a boundary, clamped to 0..63360, with the shading set by a \clcbpat
        // before it. The shading then resets, and boundaries beyond 64 cells are ignored.
        linha_.cellx << std::clamp(param, 0, 31680 * 2);
        linha_.sombra << linha_.proximaSombra;
      }
      linha_.proximaSombra = QColor();
      break;
    case P::ClCbPat:
      linha_.proximaSombra = Cor(param);
      break;
    case P::Borda:
      linha_.bordas = true;
      break;
    case P::TrGaph:
      linha_.gap = param;
      break;
    case P::Cell:
      Celula();
      break;
    case P::NestCell:
      // Nested cells and rows are flattened: a nested cell becomes a tab, and a nested row becomes
      // a paragraph end.
      Emite(QStringLiteral("\t"));
      break;
    case P::Row:
      if (destino == Destino::Texto) {
        // Pending text is flushed before the builder closes the row.
        AntesDaEstrutura();
        construtor_.FimLinha(p);
      }
      break;
    case P::NestRow:
      FimParagrafo(false);
      break;

    case P::PngBlip:
      figura_.tipo = QStringLiteral("png");
      break;
    case P::JpegBlip:
      figura_.tipo = QStringLiteral("jpeg");
      break;
    case P::DiBitmap:
      figura_.tipo = QStringLiteral("dib");
      break;
    case P::WBitmap:
      figura_.tipo = QStringLiteral("wbitmap");
      break;
    case P::WMetafile:
      figura_.tipo = QStringLiteral("wmf");
      break;
    case P::EmfBlip:
      figura_.tipo = QStringLiteral("emf");
      break;
    case P::OutraFigura:
      // Picture kinds not listed keep the control word itself as their type.
      figura_.tipo = QString::fromLatin1(palavra);
      break;
    case P::PicW:
      figura_.picw = param;
      break;
    case P::PicH:
      figura_.pich = param;
      break;
    case P::PicWGoal:
      figura_.goalw = param;
      break;
    case P::PicHGoal:
      figura_.goalh = param;
      break;
    case P::PicScaleX:
      figura_.escalaX = param;
      break;
    case P::PicScaleY:
      figura_.escalaY = param;
      break;
    case P::WbmBitsPixel:
      figura_.wbmBits = param;
      break;
    case P::WbmWidthBytes:
      figura_.wbmLarguraBytes = param;
      break;

    case P::ListId:
      if (destino == Destino::Lista && !listas_.isEmpty()) {
        listas_.last().id = param;
        // Maps the id to the list's index in listas_, which InfoListaDe reaches through the
        // override.
        indiceLista_.insert(param, int(listas_.size()) - 1);
      }
      // Inside an override, \listid names the list that the override points to.
      if (destino == Destino::Sobreposicao) sobreposicaoId_ = param;
      break;
    case P::LevelNfc:
    case P::LevelNfcN:
      // Sets the numbering style of the last level of the current list, which InfoListaDe reads.
      if (destino == Destino::NivelLista && !listas_.isEmpty() && !listas_.last().niveis.isEmpty())
        listas_.last().niveis.last().nfc = param;
      break;
  }
}

}  // namespace platform::rtf_interno
