// Les contrôles : alignements, saisie, minuteries, boîtes de dessin, onglets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include "platform/application.h"
#include "platform/controles.h"
#include "platform/interne.h"
#include "platform/services.h"
#include "platform/simulation.h"

namespace {

// The bytes go through in one string of 250 characters: 255 values less the five skipped ones.
// Zero is left out as well, so nothing here says how a null byte converts.
TEST(Textes1252, AllerEtRetourSansPerte) {
  std::string tous;
  for (int c = 1; c < 256; ++c) {
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;  // non définis
    tous.push_back(char(c));
  }
  auto retour = DepuisUnicode(VersUnicode(tous));
  // ASSERT rather than EXPECT, because the next line dereferences the optional, which must not
  // happen when it is empty.
  ASSERT_TRUE(retour.has_value());
  EXPECT_EQ(*retour, tous);
  // A round trip alone would also pass with a wrong but reversible table, so these two checks pin
  // real characters. 0x80 is a telling one: Windows-1252 puts the euro there, Latin-1 a control
  // code.
  EXPECT_EQ(VersUnicode("\x80"), QString::fromUtf8("€"));
  EXPECT_EQ(VersUnicode("\xE9t\xE9"), QString::fromUtf8("été"));
}

// Conversion to bytes has three outcomes: a character with its own byte keeps it (U+00B2 gives
// 0xB2), a close relative is folded onto a plain one (the minus sign U+2212 gives a hyphen, the
// narrow space U+202F a space), and one with neither makes the whole result an empty optional.
TEST(Textes1252, FormesVoisinesRepliesEtCaracteresSansOctetRefuses) {
  EXPECT_EQ(DepuisUnicode(QString::fromUtf8("3 \u2212 2")), std::optional<std::string>("3 - 2"));
  EXPECT_EQ(DepuisUnicode(QString::fromUtf8("1\u202F000")), std::optional<std::string>("1 000"));
  EXPECT_EQ(DepuisUnicode(QString::fromUtf8("x\u00B2")), std::optional<std::string>("x\xB2"));
  EXPECT_FALSE(DepuisUnicode(QString::fromUtf8("\u4E2D")).has_value());
  EXPECT_FALSE(DepuisUnicode(QString::fromUtf8("\u2264")).has_value());
}

// Symbol text reuses ordinary byte values for other glyphs, so it needs its own table: 0xB4 is an
// acute accent in Windows-1252 but the multiplication sign here, and 0xA3 gives the U+2264 that
// DepuisUnicode refuses.
TEST(Textes1252, TableSymbol) {
  EXPECT_EQ(SymbolVersUnicode('a'), U'\u03B1');
  EXPECT_EQ(SymbolVersUnicode('p'), U'\u03C0');
  EXPECT_EQ(SymbolVersUnicode(0xB3), U'\u2265');
  EXPECT_EQ(SymbolVersUnicode(0xA3), U'\u2264');
  EXPECT_EQ(SymbolVersUnicode(0xB4), U'\u00D7');
  EXPECT_EQ(SymbolVersUnicode(0xB9), U'\u2260');
  EXPECT_EQ(SymbolVersUnicode(0xD6), U'\u221A');
  EXPECT_EQ(SymbolVersUnicode(0x5E), U'\u22A5');
  EXPECT_EQ(SymbolVersUnicode(0xCE), U'\u2208');
}

// Each test gets a fresh window of 400 x 300, already shown and with its pending events handled,
// so sizes expected in the tests can be worked out from those two numbers.
class Fiche : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<Tfenetre>("f");
    f->DefinirLimites(0, 0, 400, 300);
    f->Afficher();
    Tapplication::TraiterMessages();
  }
  std::unique_ptr<Tfenetre> f;
};

TEST_F(Fiche, AlignementsHautBasGaucheClient) {
  auto* p = new Tpanneau(f.get(), "p");
  // Without this, the default bevel would take a pixel on every side, as the end of the test
  // shows, and shift the expected rectangles.
  p->DefinirBiseau(0);
  p->DefinirLimites(0, 0, 400, 300);
  auto* haut = new Tpanneau(p, "haut");
  // Only the 30 survives alignment: a control aligned to the top keeps its height and has its
  // width of 10 stretched to the parent's 400.
  haut->DefinirLimites(0, 0, 10, 30);
  haut->DefinirAlignement(alHaut);
  auto* bas = new Tpanneau(p, "bas");
  bas->DefinirLimites(0, 0, 10, 20);
  bas->DefinirAlignement(alBas);
  auto* gauche = new Tpanneau(p, "gauche");
  gauche->DefinirLimites(0, 0, 50, 10);
  gauche->DefinirAlignement(alGauche);
  auto* client = new Tpanneau(p, "client");
  client->DefinirAlignement(alClient);
  // Trect serves here as four comparable numbers, position then width and height, although
  // elsewhere its last two fields are read as the right and bottom edges.
  EXPECT_EQ((Trect{haut->Gauche(), haut->Haut(), haut->Largeur(), haut->Hauteur()}), (Trect{0, 0, 400, 30}));
  EXPECT_EQ((Trect{bas->Gauche(), bas->Haut(), bas->Largeur(), bas->Hauteur()}), (Trect{0, 280, 400, 20}));
  // Top and bottom take the full width first, so the left panel gets what remains of the height:
  // 300 - 30 - 20 = 250. The client panel then gets 400 - 50 = 350 in width.
  EXPECT_EQ((Trect{gauche->Gauche(), gauche->Haut(), gauche->Largeur(), gauche->Hauteur()}), (Trect{0, 30, 50, 250}));
  EXPECT_EQ((Trect{client->Gauche(), client->Haut(), client->Largeur(), client->Hauteur()}),
            (Trect{50, 30, 350, 250}));
  // Un contrôle caché laisse sa place ; le parent agrandi entraîne ses enfants.
  haut->Cacher();
  // With the top panel hidden, the left one starts at 0 and the client's height becomes 300 - 20 =
  // 280.
  EXPECT_EQ(gauche->Haut(), 0);
  EXPECT_EQ(client->Hauteur(), 280);
  p->DefinirLimites(0, 0, 500, 300);
  EXPECT_EQ(client->Largeur(), 450);
  // The search starts at the window and finds a control nested one level down, inside p.
  EXPECT_EQ(f->Trouver("client"), client);
  // Le biseau par défaut d'un panneau laisse un pixel tout autour.
  auto* q = new Tpanneau(f.get(), "q");
  q->DefinirLimites(0, 0, 100, 100);
  auto* r = new Tpanneau(q, "r");
  r->DefinirAlignement(alClient);
  EXPECT_EQ((Trect{r->Gauche(), r->Haut(), r->Largeur(), r->Hauteur()}), (Trect{1, 1, 98, 98}));
}

TEST_F(Fiche, SeparateurRedimensionneSonVoisin) {
  auto* g = new Tpanneau(f.get(), "g");
  g->DefinirLimites(0, 0, 100, 10);
  g->DefinirAlignement(alGauche);
  auto* s = new Tseparateur(f.get(), "s");
  s->DefinirLimites(0, 0, 3, 10);
  s->DefinirAlignement(alGauche);
  auto* c = new Tpanneau(f.get(), "c");
  c->DefinirAlignement(alClient);
  // The drag goes from x = 1 to x = 41, so the left neighbour grows by 40, from 100 to 140. The
  // separator follows to 140, and the client starts after its 3 pixels, at 143, leaving 400 - 143
  // = 257.
  SimulerSourisBas(*s, 1, 50);
  SimulerSourisDeplace(*s, 41, 50, ssGauche);
  SimulerSourisHaut(*s, 41, 50);
  EXPECT_EQ(g->Largeur(), 140);
  EXPECT_EQ(s->Gauche(), 140);
  EXPECT_EQ(c->Gauche(), 143);
  EXPECT_EQ(c->Largeur(), 257);
}

TEST_F(Fiche, SaisieReplieRefuseEtResteEnLectureSeule) {
  auto* e = new Tsaisie(f.get(), "e");
  e->DefinirLimites(10, 10, 120, 25);
  e->DonnerFocus();
  SimulerFrappeUnicode(*e, "3\u22122,5");
  EXPECT_EQ(e->Texte(), "3-2,5");
  SimulerFrappeUnicode(*e, "\u4E2D");  // sans octet : refusé, rien n'est ajouté
  EXPECT_EQ(e->Texte(), "3-2,5");
  SimulerFrappeUnicode(*e, "\U0001F600");  // hors du plan de base : une frappe, refusée
  EXPECT_EQ(e->Texte(), "3-2,5");
  SimulerFrappe(*e, "\xE9");
  EXPECT_EQ(e->Texte(), "3-2,5\xE9");
  e->DefinirLectureSeule(true);
  SimulerFrappe(*e, "7");
  EXPECT_EQ(e->Texte(), "3-2,5\xE9");
  // Recevoir le focus par tabulation ne sélectionne pas tout.
  e->DefinirLectureSeule(false);
  auto* autre = new Tsaisie(f.get(), "autre");
  // The focus has to leave the first field, otherwise giving it back would be no change and would
  // trigger nothing.
  autre->DonnerFocus();
  // QLineEdit selects its whole text when focus arrives with the tab reason, so the next keystroke
  // would replace it. The reason is passed explicitly to exercise that case.
  e->interne->widget->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(static_cast<QLineEdit*>(e->interne->widget)->hasSelectedText());
}

TEST_F(Fiche, ToucheEffaceeParLeGestionnaire) {
  auto* e = new Tsaisie(f.get(), "e");
  e->DefinirLimites(10, 10, 120, 25);
  std::vector<int> touches;
  // The key comes by reference, so a handler can change it as well as read it. The list records
  // the codes in order of arrival, Enter included.
  e->SurToucheBas = [&](int& t, TetatTouches) {
    touches.push_back(t);
    if (t == 'X') t = 0;
  };
  SimulerTouche(*e, toucheEntree);
  SimulerTouche(*e, 'A');
  EXPECT_EQ(touches, (std::vector<int>{toucheEntree, 'A'}));
}

TEST(Minuterie, ActiverUneMinuterieActiveNeLaRelancePas) {
  Tminuterie m("m");
  m.DefinirIntervalle(400);
  m.DefinirActive(true);
  QThread::msleep(120);
  m.DefinirActive(true);
  // After sleeping 120 ms, about 280 of the 400 remain; a restart would put the value back near
  // 400. The limit of 330 tells the two apart with some slack for the clock.
  EXPECT_LT(m.interne->minuterie.remainingTime(), 330);
  m.DefinirActive(false);
  EXPECT_FALSE(m.interne->minuterie.isActive());
  int battements = 0;
  m.SurMinuterie = [&] { ++battements; };
  // Battre calls the handler directly, even though the timer has just been stopped, so no waiting
  // or event loop is needed.
  m.Battre();
  EXPECT_EQ(battements, 1);
}

// Une peinture demandée à une boîte cachée (elle ou son parent) attend qu'elle
// se montre : elle montre alors le nouveau dessin, pas son ancien tampon.
TEST_F(Fiche, BoiteCacheeSePeintQuandElleSeMontre) {
  auto* parent = new Tpanneau(f.get(), "parent");
  parent->DefinirLimites(0, 0, 100, 100);
  auto* b = new TboiteDessin(parent, "b");
  b->DefinirLimites(5, 5, 40, 30);
  // Captured by reference in the handler, so changing it later changes what the next painting
  // draws.
  TCouleur couleur = clRouge;
  int peintures = 0;
  b->SurPeinture = [&] {
    ++peintures;
    b->Canevas().DefinirPinceau(couleur, bsPlein);
    b->Canevas().RemplirRect(0, 0, 40, 30);
  };
  b->Repeindre();
  ASSERT_EQ(CapturerControle(*b).Pixel(10, 10), clRouge);
  // First the box itself is hidden, then only its parent. The second case matters because the box
  // has not been hidden directly, yet it cannot be seen.
  for (Tcontrole* cache : {static_cast<Tcontrole*>(b), static_cast<Tcontrole*>(parent)}) {
    // The colour alternates, red to blue then back to red, so a stale buffer shows up as the wrong
    // pixel.
    couleur = couleur == clRouge ? clBleu : clRouge;
    cache->Cacher();
    const int avant = peintures;
    b->Repeindre();
    EXPECT_EQ(peintures, avant) << cache->Nom();  // rien n'est peint tant qu'elle est cachée
    cache->Montrer();
    Tapplication::TraiterMessages();
    EXPECT_EQ(CapturerControle(*b).Pixel(10, 10), couleur) << cache->Nom();
    // Exactly one more: the postponed request is honoured once when the box reappears, not lost
    // and not repeated.
    EXPECT_EQ(peintures, avant + 1) << cache->Nom();
  }
}

TEST_F(Fiche, BoiteDessinPeintDansSonTampon) {
  auto* b = new TboiteDessin(f.get(), "b");
  b->DefinirLimites(5, 5, 60, 40);
  int peintures = 0;
  b->SurPeinture = [&] {
    ++peintures;
    b->Canevas().DefinirPinceau(clRouge, bsPlein);
    b->Canevas().RemplirRect(0, 0, 10, 10);
  };
  b->Repeindre();
  EXPECT_EQ(peintures, 1);
  EXPECT_EQ(b->Tampon().Largeur(), 60);
  EXPECT_EQ(b->Tampon().Hauteur(), 40);
  EXPECT_EQ(b->Tampon().Pixel(3, 3), clRouge);
  // The handler fills only a 10 x 10 corner; the rest must hold the window's colour, so the buffer
  // does not start out blank or black.
  EXPECT_EQ(b->Tampon().Pixel(30, 30), f->Couleur());
  b->Cacher();
  b->Repeindre();  // invisible : rien
  EXPECT_EQ(peintures, 1);
  // Une peinture demandée pendant la peinture n'entre pas.
  b->Montrer();
  // This handler asks for a repaint from within the repaint. The nested request is dropped, which
  // prevents endless recursion: the count goes from 1 to 2 and stops.
  b->SurPeinture = [&] {
    ++peintures;
    b->Repeindre();
  };
  b->Repeindre();
  EXPECT_EQ(peintures, 2);
  // Les souris arrivent avec leurs coordonnées de la boîte.
  std::vector<int> vu;
  b->SurSourisBas = [&](TboutonSouris bouton, TetatTouches e, int x, int y) {
    vu = {int(bouton), int(e & ssGauche ? 1 : 0), x, y};
  };
  SimulerSourisBas(*b, 12, 7);
  EXPECT_EQ(vu, (std::vector<int>{boutonGauche, 1, 12, 7}));
}

TEST_F(Fiche, ClasseurChangeDeFeuilleParSesOnglets) {
  auto* c = new TclasseurOnglets(f.get(), "c");
  c->DefinirLimites(0, 0, 400, 300);
  c->DefinirTailleOnglets(100, 30);
  auto* a = c->AjouterFeuille("a");
  auto* b = c->AjouterFeuille("b");
  EXPECT_EQ(c->FeuilleActive(), a);
  EXPECT_TRUE(a->Visible());
  EXPECT_FALSE(b->Visible());
  // The sheet leaves 4 pixels at the left, right and bottom, and 36 at the top, where the tabs
  // take 30: 400 - 8 = 392 wide and 300 - 36 - 4 = 260 high.
  EXPECT_EQ((Trect{b->Gauche(), b->Haut(), b->Largeur(), b->Hauteur()}), (Trect{4, 36, 392, 260}));
  int changements = 0;
  c->SurChangement = [&] { ++changements; };
  std::vector<int> dessines;
  c->SurDessinOnglet = [&](Tcanevas&, int i, bool, const Trect&) { dessines.push_back(i); };
  Trect r = c->RectangleOnglet(1);
  SimulerClic(*c, r.gauche + 5, r.haut + 5);
  EXPECT_EQ(c->FeuilleActive(), b);
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(a->Visible());
  c->PeindreOnglets();
  EXPECT_EQ(dessines, (std::vector<int>{0, 1}));
  // Only a user's click raises SurChangement, so a handler may set the active sheet itself without
  // being called again.
  c->DefinirFeuilleActive(a);  // par programme : pas d'événement
  EXPECT_EQ(changements, 1);
}

TEST_F(Fiche, FermetureDemandeeRefuseeOuAcceptee) {
  bool permettre = false;
  int fermetures = 0;
  // The handler vetoes or allows through the reference. A refusal leaves the window open and skips
  // SurFermeture, so the same window can be asked again below.
  f->SurDemandeFermeture = [&](bool& peut) { peut = permettre; };
  f->SurFermeture = [&] { ++fermetures; };
  SimulerFermetureSysteme(*f);
  EXPECT_EQ(fermetures, 0);
  EXPECT_FALSE(f->Fermee());
  permettre = true;
  SimulerFermetureSysteme(*f);
  EXPECT_EQ(fermetures, 1);
  EXPECT_TRUE(f->Fermee());
}

TEST_F(Fiche, MessagePosteTraiteDansLaBoucle) {
  std::vector<int> recus;
  f->SurMessage = [&](int n) { recus.push_back(n); };
  f->PosterMessage(2074);
  // Posting only queues the number; the handler runs at the next TraiterMessages, never inside
  // PosterMessage.
  EXPECT_TRUE(recus.empty());
  Tapplication::TraiterMessages();
  EXPECT_EQ(recus, (std::vector<int>{2074}));
}

// Un arbre garni caché montre ses lignes dès qu'il paraît ; les nœuds ajoutés
// ensuite (au premier niveau ou sous un nœud déjà montré) paraissent aussi, et
// un arbre vidé puis regarni ne montre que les nouveaux.
TEST_F(Fiche, ArbreGarniCacheOuApresCoup) {
  auto* a = new Tarbre(f.get(), "a");
  a->DefinirVisible(false);
  a->DefinirLimites(10, 10, 250, 200);
  TnoeudArbre* racine = a->AjouterNoeud(nullptr, "Chapitre");
  a->AjouterNoeud(racine, "Exercice");
  a->AjouterNoeud(nullptr, "Autre");
  a->DefinirVisible(true);
  Tapplication::TraiterMessages();
  // L'encre des lettres dans la ligne d'un nœud.
  auto encre = [&](TnoeudArbre* n) {
    // The rectangle is in the coordinates of the widget that receives the mouse, so that same
    // widget is captured. The loops are clamped to the image, since a row may lie partly outside
    // it.
    const Trect r = a->RectangleNoeud(n);
    const QImage img = a->interne->cibleSouris->grab().toImage();
    int sombres = 0;
    for (int y = std::max(0, r.haut); y < std::min(r.bas, img.height()); ++y)
      for (int x = std::max(0, r.gauche); x < std::min(r.droite, img.width()); ++x)
        if (qGray(img.pixel(x, y)) < 128) ++sombres;
    return sombres;
  };
  auto montre = [&](TnoeudArbre* n) {
    const Trect r = a->RectangleNoeud(n);
    // Three conditions together: the row has a height, a hit test at its middle finds this very
    // node, and dark pixels were drawn there. A row that is laid out but never painted fails on
    // the last one.
    return r.bas > r.haut && a->NoeudEn(r.gauche + 5, (r.haut + r.bas) / 2) == n && encre(n) > 0;
  };
  EXPECT_TRUE(montre(a->Noeud(0)));
  EXPECT_TRUE(montre(a->Noeud(2)));
  // A node starts collapsed even when it has a child, which is why node 1 is checked only after
  // Deployer.
  EXPECT_FALSE(a->EstDeploye(racine));
  a->Deployer(racine);
  Tapplication::TraiterMessages();
  EXPECT_TRUE(montre(a->Noeud(1)));
  TnoeudArbre* apres = a->AjouterNoeud(racine, "Ajouté");
  TnoeudArbre* dernier = a->AjouterNoeud(nullptr, "Dernier");
  Tapplication::TraiterMessages();
  EXPECT_TRUE(montre(dernier));
  EXPECT_TRUE(montre(apres));
  a->Selectionner(apres);
  EXPECT_EQ(a->Selection(), apres);
  a->Vider();
  TnoeudArbre* seul = a->AjouterNoeud(nullptr, "Seul");
  Tapplication::TraiterMessages();
  EXPECT_EQ(a->NombreNoeuds(), 1);
  EXPECT_TRUE(montre(seul));
  const Trect r = a->RectangleNoeud(seul);
  // Ten pixels below the only row there must be nothing, which also shows that no row from before
  // Vider is still found there.
  EXPECT_EQ(a->NoeudEn(r.gauche + 5, r.bas + 10), nullptr);
}

// Un clic droit sur un champ ou sur la barre de défilement d'un arbre ou
// d'une boîte n'ouvre aucun menu : ceux de la bibliothèque sont en anglais, et
// celui de la barre bloque tout jusqu'à ce qu'on le ferme.
TEST_F(Fiche, ClicDroitNOuvreAucunMenuEnAnglais) {
  auto* e = new Tsaisie(f.get(), "e");
  e->DefinirLimites(10, 10, 120, 25);
  auto* a = new Tarbre(f.get(), "a");
  a->DefinirLimites(150, 10, 200, 100);
  // Forty rows cannot fit in 100 pixels, nor can the box of 1000 in 150 below, so both controls
  // show the vertical bar that this test clicks.
  for (int i = 0; i < 40; ++i) a->AjouterNoeud(nullptr, "n" + std::to_string(i));
  auto* d = new TboiteDefilement(f.get(), "d");
  d->DefinirLimites(10, 120, 120, 150);
  (new TboiteDessin(d, "p"))->DefinirLimites(0, 0, 100, 1000);
  d->AjusterDefilement();
  Tapplication::TraiterMessages();
  // Un menu ouvert est noté puis fermé (celui de la barre attend dans sa boucle).
  QStringList menus;
  QTimer guetteur;
  // A zero interval fires on every pass of the event loop, including the nested loop of a blocking
  // menu, so the watcher can still close it and the test does not hang.
  guetteur.setInterval(0);
  QObject::connect(&guetteur, &QTimer::timeout, [&] {
    if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* x : m->actions()) menus << x->text();
      m->close();
    }
  });
  guetteur.start();
  // Le milieu de la barre verticale, dans les coordonnées de la souris du contrôle.
  auto barre = [](Tcontrole& k) {
    QScrollBar* b = static_cast<QAbstractScrollArea*>(k.interne->widget)->verticalScrollBar();
    EXPECT_TRUE(b->isVisible()) << k.Nom();
    // The bar is a separate widget, so its centre goes through global coordinates to reach those
    // of the widget that receives the simulated mouse.
    return k.interne->cibleSouris->mapFromGlobal(b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2)));
  };
  const QPoint pa = barre(*a), pd = barre(*d);
  const struct {
    Tcontrole* k;
    QPoint p;
  } clics[] = {{e, QPoint(20, 12)}, {a, pa}, {d, pd}};
  for (const auto& c : clics) {
    SimulerSourisParFenetre(*c.k, gesteBas, c.p.x(), c.p.y(), boutonDroit);
    SimulerSourisParFenetre(*c.k, gesteHaut, c.p.x(), c.p.y(), boutonDroit);
    // Several passes give a menu time to open and the watcher time to note it before the check.
    for (int i = 0; i < 3; ++i) Tapplication::TraiterMessages();
    EXPECT_TRUE(menus.isEmpty()) << c.k->Nom() << " : " << menus.join(", ").toStdString();
    menus.clear();
  }
}

// La confirmation demandée à l'élève se répond par « Oui » ou « Non ».
TEST_F(Fiche, ConfirmationEnFrancais) {
  QStringList boutons;
  QTimer guetteur;
  guetteur.setInterval(0);
  QObject::connect(&guetteur, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
        for (QAbstractButton* b : m->buttons()) boutons << b->text().remove('&');
        m->button(QMessageBox::No)->click();
      }
  });
  // Started before the question, because DemanderOuiNon does not return until a button is pressed;
  // the watcher presses No from inside the dialog's own loop, hence the expected false.
  guetteur.start();
  EXPECT_FALSE(Services().DemanderOuiNon("Confirmation", "Abandonner ?"));
  // The order of dialog buttons depends on the platform, so the labels are sorted before being
  // compared.
  boutons.sort();
  EXPECT_EQ(boutons.join(" ").toStdString(), "Non Oui");
}

}  // namespace
