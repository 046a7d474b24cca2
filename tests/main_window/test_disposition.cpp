// La fiche principale construite hors écran : chaque contrôle à son nom, de son
// genre, à sa place, et l'accueil montré au démarrage.
#include <gtest/gtest.h>

#include "captures.h"
#include "fiche_de_test.h"
#include "page_engine/couleurs.h"
#include "platform/application.h"
#include "platform/simulation.h"

namespace {

// Checks the main form against fixed expectations before a user touches it, then drives a few
// interactions. The fixture supplies the form as f; the first and third tests go through tables of
// names resolved by C, the others read the form's fields directly. Geometry and captions are
// compared as values, the tabs by reading painted pixels and recorded drawing calls, the pointer
// and focus through simulated events. The notebook starts hidden behind the home panel, so tests
// that need it on screen first open it or swap the two by hand, and messages are processed before
// focus is read.
class Disposition : public FicheDeTest {
 protected:
  // Looks a control up by its name at run time, so a renamed control compiles but fails in the
  // tables. Callers assert that the result is not null before using it.
  Tcontrole* C(const char* nom) { return f->fiche->Trouver(nom); }
};

// Turns a type test into a plain function whose address fits in a table row. The dynamic_cast also
// accepts classes derived from T, and a null pointer gives false.
template <class T>
bool De(Tcontrole* c) {
  return dynamic_cast<T*>(c) != nullptr;
}

TEST_F(Disposition, ChaqueControleASonNomEtSonGenre) {
  struct Tattendu {
    const char* nom;
    // Holds an instance of De, so that one loop can test a different class for each row.
    bool (*genre)(Tcontrole*);
  };
  const Tattendu attendus[] = {
      {"FondPageControle", De<Tpanneau>},       {"BoiteAccueil", De<Tpanneau>},
      {"ZoneFigureAccueil", De<TboiteDessin>},  {"PageControle", De<TclasseurOnglets>},
      {"PageMenu", De<TfeuilleOnglet>},         {"ToolBarSommaire", De<TbarreBoutons>},
      {"BoutonQuitterSommaire", De<TboutonRapide>}, {"BoiteChoixCoursTitre", De<Tpanneau>},
      {"LabelCours", De<Tetiquette>},           {"ArbreChoixCours", De<Tarbre>},
      {"Splitter3", De<Tseparateur>},           {"LabelFiguranime", De<Tetiquette>},
      {"ArbreChoixFiguranime", De<Tarbre>},     {"Splitter2", De<Tseparateur>},
      {"BoiteChoixExerciceTitre", De<Tpanneau>}, {"LabelExercice", De<Tetiquette>},
      {"ArbreChoixExercice", De<Tarbre>},       {"PageCours", De<TfeuilleOnglet>},
      {"ToolBarCours", De<TbarreBoutons>},       {"BoutonQuitterCours", De<TboutonBitmap>},
      {"LabelChapitreCours", De<Tetiquette>},   {"BoutonCoursPrecedent", De<TboutonRapide>},
      {"BoutonCoursSuivant", De<TboutonRapide>}, {"ScrollBoiteCours", De<TboiteDefilement>},
      {"ZoneTexteCours", De<TboiteDessin>},     {"BoutonPourSexercer", De<TboutonRapide>},
      {"BoutonRetour", De<TboutonRapide>},      {"fondAccueil", De<TimageControle>},
      {"ImageCalculatrice", De<TimageControle>}, {"garcon1", De<TimageControle>},
      {"garcon2", De<TimageControle>},          {"PageExercice", De<TfeuilleOnglet>},
      {"ToolBarExercice", De<TbarreBoutons>},    {"BoutonQuitterExo", De<TboutonRapide>},
      {"LabelChapitreExercice", De<Tetiquette>}, {"BoutonBilan", De<TboutonRapide>},
      {"BoiteEnonce", De<Tpanneau>},            {"SurTitreExercice", De<Tetiquette>},
      {"LabelTitreExercice", De<Tetiquette>},   {"zoneTexteEnonce", De<TboiteDessin>},
      {"zoneFigureEnonce", De<TboiteDessin>},   {"BoutonRevoirCours", De<TboutonRapide>},
      {"Edit1", De<Tsaisie>},                   {"Edit2", De<Tsaisie>},
      {"Edit3", De<Tsaisie>},                   {"MediaPlayerErreur", De<TlecteurMedia>},
      {"SepareEnonceSolution", De<Tpanneau>},   {"BoiteSolution", De<Tpanneau>},
      {"ZoneTexteSolution", De<TboiteDessin>},  {"ZoneFigureSolution", De<TboiteDessin>},
      {"BoutonValider", De<TboutonBitmap>},     {"BoutonSuite", De<TboutonBitmap>},
      {"BoutonReessayer", De<TboutonBitmap>},   {"BoutonSommaire", De<TboutonBitmap>},
      {"BoutonSolution", De<TboutonBitmap>},    {"BoutonAide", De<TboutonBitmap>},
      {"PanelOutilsDessin", De<Tpanneau>},      {"ZoneOutilsDessin", De<TboiteDessin>},
      {"ZoneScoreExercice", De<TbarreEtat>},    {"PageFiguranime", De<TfeuilleOnglet>},
      {"ToolBarFiguranime", De<TbarreBoutons>},  {"boutonQuitterFiguranime", De<TboutonRapide>},
      {"LabelChapitreFiguranime", De<Tetiquette>}, {"BoiteFiguranime", De<Tpanneau>},
      {"SurTitreFiguranime", De<Tetiquette>},   {"LabelTitreFiguranime", De<Tetiquette>},
      {"ZoneTexteFiguranime", De<TboiteDessin>}, {"ZoneFigureFiguranime", De<TboiteDessin>},
      {"BoutonAvancer", De<TboutonBitmap>},     {"BoutonReculer", De<TboutonBitmap>},
      {"ImageAcceptee", De<TimageControle>},    {"ImageExacte", De<TimageControle>},
      {"ImageSolution", De<TimageControle>},    {"ImageDepasse", De<TimageControle>},
      {"ImageIncorrecte", De<TimageControle>},  {"ImageCMincorrect", De<TimageControle>},
      {"ImageFausse", De<TimageControle>},      {"AproposActif", De<TimageControle>},
      {"AproposNonActif", De<TimageControle>},  {"QuitterActif", De<TimageControle>},
      {"QuitterNonActif", De<TimageControle>},  {"EntreeActif", De<TimageControle>},
      {"EntreeNonActif", De<TimageControle>},   {"PageVocabulaire", De<TfeuilleOnglet>},
      {"ToolBarIndex", De<TbarreBoutons>},       {"BoutonQuitterIndex", De<TboutonRapide>},
      {"BoitePartheme", De<Tpanneau>},          {"TitreParTheme", De<Tetiquette>},
      {"ArbreParTheme", De<Tarbre>},            {"Splitter1", De<Tseparateur>},
      {"BoiteAlphabetique", De<Tpanneau>},      {"TitreAlphabetique", De<Tetiquette>},
      {"ArbreAlphabetique", De<Tarbre>},
  };
  for (const auto& a : attendus) {
    Tcontrole* c = C(a.nom);
    // ASSERT ends the whole test at the first missing name, so later rows are not examined; the
    // type check below uses EXPECT and lets the loop go on.
    ASSERT_NE(c, nullptr) << a.nom;
    EXPECT_TRUE(a.genre(c)) << a.nom;
  }
  // The two timers are reached through the form's fields and do not appear in the table above. The
  // home animation interval is a tenth of the general one.
  EXPECT_EQ(f->Timer->Nom(), "Timer");
  EXPECT_EQ(f->Timer->Intervalle(), 1000);
  EXPECT_EQ(f->TimerAnimationAccueil->Intervalle(), 100);
}

TEST_F(Disposition, LaFicheOccupe800Sur600EnHautAGauche) {
  EXPECT_EQ(f->fiche->Gauche(), 0);
  EXPECT_EQ(f->fiche->Haut(), 0);
  EXPECT_EQ(f->fiche->LargeurClient(), 800);
  EXPECT_EQ(f->fiche->HauteurClient(), 600);
  // At startup the home panel is shown and the notebook is not; the panel must also cover the full
  // 800 by 600 client area.
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  EXPECT_FALSE(f->PageControle->Visible());
  EXPECT_EQ(f->BoiteAccueil->Largeur(), 800);
  EXPECT_EQ(f->BoiteAccueil->Hauteur(), 600);
}

TEST_F(Disposition, TaillesPositionsEtVisibilites) {
  // One row of expected geometry. Since -1 means "skip" and the loop only compares values of zero
  // or more, a negative expected coordinate cannot be written here.
  struct Tplace {
    const char* nom;
    int gauche, haut, largeur, hauteur;  // -1 : non vérifié
    // This has no "skip" value, so it is compared for every row. It is the control's own flag, not
    // its effective visibility: PageMenu expects true while the notebook holding it expects false.
    bool visible;
  };
  // The full-size rows depend on one another. A page is 4 + 792 + 4 = 800 wide and 36 + 560 + 4 =
  // 600 high; under its 30-pixel tool bar 560 - 30 = 530 remain. In the statement panel, the top
  // strip ends at 1 + 6 = 7, the title at 7 + 21 = 28, and the text takes 271 more. Changing one
  // height therefore means changing the rows below it.
  const Tplace places[] = {
      {"BoutonQuitterSommaire", -1, -1, 75, 27, true},
      {"BoutonPourSexercer", -1, -1, 90, 50, false},
      {"BoutonRetour", 20, 20, 51, 50, false},
      {"BoiteEnonce", -1, -1, -1, 300, true},
      {"LabelTitreExercice", -1, -1, -1, 21, true},
      {"SurTitreExercice", -1, -1, -1, 6, true},
      {"Edit1", 300, -1, 121, 25, false},
      {"Edit2", 300, -1, 121, 25, false},
      {"Edit3", 300, -1, 121, 25, false},
      {"SepareEnonceSolution", -1, -1, -1, 4, true},
      {"BoutonValider", 320, 0, 87, 39, false},
      {"BoutonSuite", 320, 0, 87, 39, false},
      {"BoutonReessayer", 320, 0, 87, 39, false},
      {"BoutonSommaire", 320, 0, 87, 41, false},
      {"BoutonSolution", 420, 0, 87, 39, false},
      {"BoutonAide", 420, 0, 87, 39, false},
      {"PanelOutilsDessin", 230, 39, 547, 130, false},
      {"ZoneScoreExercice", -1, -1, -1, 19, true},
      {"SurTitreFiguranime", -1, -1, -1, 17, true},
      {"LabelTitreFiguranime", -1, -1, -1, 26, true},
      {"BoutonAvancer", -1, -1, 87, 39, false},
      {"BoutonReculer", -1, -1, 87, 39, false},
      {"zoneFigureEnonce", -1, -1, -1, -1, false},
      {"ZoneFigureSolution", -1, -1, -1, -1, false},
      {"ZoneFigureFiguranime", -1, -1, -1, -1, false},
      {"LabelChapitreCours", -1, -1, 535, -1, true},
      {"LabelChapitreExercice", -1, -1, 615, -1, true},
      {"LabelChapitreFiguranime", -1, -1, 690, -1, true},
      {"ToolBarSommaire", 0, 0, -1, 30, true},
      // La taille finale des pages : le classeur étendu à toute la fiche, ses
      // feuilles, et ce qui s'aligne sur elles.
      {"PageControle", 0, 0, 800, 600, false},
      {"PageMenu", 4, 36, 792, 560, true},
      {"PageCours", 4, 36, 792, 560, false},
      {"PageVocabulaire", 4, 36, 792, 560, false},
      {"BoiteChoixCoursTitre", 0, 30, 389, 530, true},
      {"BoitePartheme", 0, 30, 389, 530, true},
      {"ArbreChoixCours", 1, 19, 387, 315, true},
      {"ScrollBoiteCours", 0, 30, 792, 530, true},
      {"ZoneTexteCours", 0, 0, 763, 491, true},
      {"BoiteFiguranime", 0, 30, 792, 530, true},
      {"ZoneTexteFiguranime", 1, 44, 790, 485, true},
      {"LabelTitreExercice", 1, 7, 790, 21, true},
      {"zoneTexteEnonce", 1, 28, 790, 271, true},
      {"BoutonRevoirCours", 5, 244, 90, 50, false},
      {"ZoneFigureAccueil", 0, 0, 790, 570, true},
  };
  for (const auto& p : places) {
    Tcontrole* c = C(p.nom);
    ASSERT_NE(c, nullptr) << p.nom;
    if (p.gauche >= 0) {
      EXPECT_EQ(c->Gauche(), p.gauche) << p.nom;
    }
    if (p.haut >= 0) {
      EXPECT_EQ(c->Haut(), p.haut) << p.nom;
    }
    if (p.largeur >= 0) {
      EXPECT_EQ(c->Largeur(), p.largeur) << p.nom;
    }
    if (p.hauteur >= 0) {
      EXPECT_EQ(c->Hauteur(), p.hauteur) << p.nom;
    }
    EXPECT_EQ(c->Visible(), p.visible) << p.nom;
  }
  // Les contrôles alignés remplissent leur parent.
  EXPECT_EQ(f->zoneTexteEnonce->Haut() + f->zoneTexteEnonce->Hauteur() + 1, f->BoiteEnonce->Hauteur());
  EXPECT_EQ(f->BoiteEnonce->Largeur(), f->PageExercice->LargeurClient());
  // The score bar is 19 high, so its top plus 19 must land exactly on the bottom of the page's
  // client area.
  EXPECT_EQ(f->ZoneScoreExercice->Haut() + 19, f->PageExercice->HauteurClient());
}

TEST_F(Disposition, LegendesIndicesEtCouleurs) {
  EXPECT_EQ(f->LabelCours->Texte(), "Cours (pages du manuel)");
  EXPECT_EQ(f->LabelFiguranime->Texte(), "Figuranimes (figures animables)");
  EXPECT_EQ(f->LabelExercice->Texte(), "Exercices");
  EXPECT_EQ(f->TitreParTheme->Texte(), "Classement par thème");
  EXPECT_EQ(f->TitreAlphabetique->Texte(), "Classement alphabétique");
  EXPECT_EQ(f->BoutonCoursPrecedent->Indice(), "Cours précédent dans le même chapitre");
  EXPECT_EQ(f->BoutonValider->Indice(), "Pour obtenir une correction de la réponse");
  EXPECT_EQ(f->PageControle->Indice(), "Vers la page d'accueil");
  // The comparison is exact: the run of leading spaces and the single trailing one belong to the
  // caption.
  EXPECT_EQ(f->ZoneScoreExercice->Texte(), "                        Score : ");
  EXPECT_EQ(f->ToolBarSommaire->Couleur(), couleurSommaire);
  EXPECT_EQ(f->ToolBarIndex->Couleur(), couleurIndex);
  EXPECT_EQ(f->BoiteAccueil->Couleur(), couleurFondAccueil);
  EXPECT_EQ(f->FondPageControle->Couleur(), clSarcelle);
  EXPECT_EQ(f->ZoneTexteCours->Couleur(), clBlanc);
  EXPECT_EQ(f->ToolBarFiguranime->Couleur(), couleurFiguranime);
  EXPECT_EQ(f->LabelChapitreFiguranime->Couleur(), couleurFiguranime);
  // The button exists and is placed at startup but must be disabled.
  EXPECT_FALSE(f->BoutonBilan->Actif());
  // The five trees share indent, font and background, so a tree added to the form with the same
  // look belongs in this list.
  for (Tarbre* a : {f->ArbreChoixCours, f->ArbreChoixExercice, f->ArbreChoixFiguranime, f->ArbreParTheme,
                    f->ArbreAlphabetique}) {
    EXPECT_EQ(a->Retrait(), 19) << a->Nom();
    EXPECT_EQ(a->Police().nom, "Times New Roman");
    EXPECT_EQ(a->Couleur(), clBlanc);
  }
  // Automatic expansion is expected on the course tree and refused on the exercise tree; the two
  // settings differ on purpose in this check.
  EXPECT_TRUE(f->ArbreChoixCours->DeploiementAuto());
  EXPECT_FALSE(f->ArbreChoixExercice->DeploiementAuto());
}

TEST_F(Disposition, LesCinqOngletsSontDessinesDansLeursCouleurs) {
  // Painting is requested explicitly and the resulting image is read back, so this test works
  // while the notebook is still hidden.
  f->PageControle->PeindreOnglets();
  const Timage bande = f->PageControle->ImageOnglets();
  // The order is that of the tab indexes, since the loop uses the same i for the rectangle and the
  // colour.
  const TCouleur couleurs[5] = {couleurSommaire, couleurCours, couleurExercices, couleurFiguranime, couleurIndex};
  // Stopping here on a wrong count keeps the loop from asking for a tab that does not exist.
  ASSERT_EQ(f->PageControle->NombreFeuilles(), 5);
  for (int i = 0; i < 5; ++i) {
    Trect r = f->PageControle->RectangleOnglet(i);
    EXPECT_EQ(r.Largeur(), 157);
    EXPECT_EQ(r.Hauteur(), 30);
    // Le bord gauche de l'onglet, hors de la bande blanche arrondie, porte sa couleur.
    EXPECT_EQ(bande.Pixel(r.gauche + 3, r.haut + 20), couleurs[i]) << i;
    // La bande blanche, au-dessus des lettres.
    EXPECT_EQ(bande.Pixel((r.gauche + r.droite) / 2, r.haut + 6), clBlanc) << i;
    // Row 6 is white and row 5 still has the tab colour, which fixes the top edge of the white
    // band to the pixel.
    EXPECT_EQ(bande.Pixel((r.gauche + r.droite) / 2, r.haut + 5), couleurs[i]) << i;
    // La légende écrite dans la couleur de l'onglet, au milieu de la bande.
    int encre = 0;
    // The scan goes down to row 33, past the 30-pixel rectangle, because the white band runs on to
    // the bottom of the tab strip. Staying 20 pixels in from both sides leaves out the coloured
    // margins and rounded corners, so the matches come from the caption. Only pixels of exactly
    // the tab colour count.
    for (int y = r.haut + 6; y < r.haut + 34; ++y)
      for (int x = r.gauche + 20; x < r.droite - 20; ++x) encre += bande.Pixel(x, y) == couleurs[i];
    EXPECT_GT(encre, 30) << i;
  }
}

// Chaque légende tient dans sa bande blanche arrondie avec au moins deux
// pixels libres de chaque côté : les cinq bandes restent entières, coins
// compris. Une légende trop large pour sa taille est écrite plus petite.
TEST_F(Disposition, LesLegendesTiennentDansLeursBandesArrondies) {
  // This test reads the notebook as it appears once open, unlike the previous one, which reads the
  // tab image alone.
  OuvrirClasseur(f->PageMenu);
  const Timage bande = CapturerControle(*f->PageControle);
  EnregistrerCapture(bande, "bande_des_onglets");
  const TCouleur couleurs[5] = {couleurSommaire, couleurCours, couleurExercices, couleurFiguranime, couleurIndex};
  for (int i = 0; i < 5; ++i) {
    const Trect r = f->PageControle->RectangleOnglet(i);
    // La bande blanche : colonnes g à d - 1, lignes r.haut + 6 jusqu'au bas de la bande des onglets.
    const int g = r.gauche + 7, d = r.droite - 7;
    // The client area must start right under the band. Rows 6 to 33 are then exactly its 28 rows,
    // and the scans below never read page content.
    ASSERT_EQ(f->PageControle->RectangleClient().haut, r.haut + 34);
    // Hors de la bande, la couleur de l'onglet : rien de blanc ne déborde.
    int debords = 0;
    // Six columns, three on each side of the band, by 28 rows give 168 pixels. Mismatches are
    // added up so that a tab yields one result instead of 168.
    for (int y = r.haut + 6; y < r.haut + 34; ++y)
      for (int x : {r.gauche + 2, g - 2, g - 1, d, d + 1, r.droite - 3}) debords += bande.Pixel(x, y) != couleurs[i];
    EXPECT_EQ(debords, 0) << i;
    // Les quatre coins arrondis.
    int coins = 0;
    // A square corner would be white at these four pixels; a rounded one leaves the tab colour.
    // The first element spells out std::pair because the list's type is deduced from it; bare
    // braces alone could not supply one.
    for (auto [x, y] : {std::pair{g, r.haut + 6}, {d - 1, r.haut + 6}, {g, r.haut + 33}, {d - 1, r.haut + 33}})
      coins += bande.Pixel(x, y) != couleurs[i];
    EXPECT_EQ(coins, 0) << i;
    // Deux colonnes blanches de chaque côté de la légende, au droit de la bande.
    int encre = 0;
    // Rows 13 to 26 stay clear of the rounded corners, where the outer columns are legitimately
    // not white. Any other colour in the two columns at either end means the caption comes too
    // close.
    for (int y = r.haut + 13; y < r.haut + 27; ++y)
      for (int x : {g, g + 1, d - 2, d - 1}) encre += bande.Pixel(x, y) != clBlanc;
    EXPECT_EQ(encre, 0) << i;
  }
  // Une légende qui tient garde la taille de la police des onglets ; celle qui
  // ne tiendrait pas prend la plus grande qui tienne.
  for (int i = 0; i < 5; ++i) {
    // The drawing routine is called directly on a recording canvas, which gives the font and
    // position chosen for the caption, details that pixels do not show.
    TcanevasEnregistreur c;
    f->PageControleDrawTab(c, i, false, f->PageControle->RectangleOnglet(i));
    const auto textes = c.Appels("EcrireTexte");
    // Exactly one text must be written, which also makes the textes[0] accesses below valid.
    ASSERT_EQ(textes.size(), 1u) << i;
    const Trect r = f->PageControle->RectangleOnglet(i);
    const int h = textes[0].police.hauteur, x = textes[0].arguments[0];
    // The recorded font is put back on the canvas so that the width is measured with the font
    // actually used for the caption.
    c.police = textes[0].police;
    const int l = c.LargeurTexte(textes[0].texte);
    EXPECT_GE(x - (r.gauche + 7), 2) << textes[0].texte;
    EXPECT_GE((r.droite - 7) - (x + l), 2) << textes[0].texte;
    EXPECT_LE(h, 30);
    // A reduced caption must be the largest that fits. The room is 157 - 14 for the margins
    // outside the band - 4 for the free pixels = 139, so one more unit of height has to exceed
    // 139. At the full height of 30 there is nothing larger to try.
    if (h < 30) {
      c.police.hauteur = h + 1;
      EXPECT_GT(c.LargeurTexte(textes[0].texte), r.Largeur() - 14 - 4) << textes[0].texte;
    }
  }
}

// Le pointeur, mené par la fenêtre comme le système le mène : sur un
// séparateur, la double flèche de son sens de redimensionnement ; sorti, la flèche.
TEST_F(Disposition, LePointeurDeRedimensionnementSurLesSeparateurs) {
  OuvrirClasseur(f->PageMenu);
  // Ordinary controls are visited between the separators, so a pointer that stayed stuck on a
  // double arrow would be caught.
  SimulerPointeurSur(*f->ArbreChoixCours, 40, 40);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crDefaut);
  SimulerPointeurSur(*f->Splitter3, 100, 1);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crSeparationV);
  SimulerPointeurSur(*f->LabelFiguranime, 100, 5);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crDefaut);
  SimulerPointeurSur(*f->Splitter2, 1, 200);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crSeparationH);
  SimulerPointeurSur(*f->ArbreChoixExercice, 40, 40);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crDefaut);
  // The last separator is tried with the vocabulary page active; messages are processed first so
  // that the page change is handled before the pointer moves.
  f->PageControle->DefinirFeuilleActive(f->PageVocabulaire);
  Tapplication::TraiterMessages();
  SimulerPointeurSur(*f->Splitter1, 1, 200);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crSeparationH);
  SimulerPointeurSur(*f->ArbreAlphabetique, 40, 40);
  EXPECT_EQ(PointeurAffiche(*f->fiche), crDefaut);
}

TEST_F(Disposition, BoutonsRapidesSansFocusBoutonsBitmapAvecFocus) {
  f->BoutonQuitterPageControleClick();
  EXPECT_TRUE(f->BoiteAccueil->Visible());
  // The home panel and the notebook are swapped by hand here, then the exercise page is made
  // active, so that its buttons can be tried for focus.
  f->BoiteAccueil->Cacher();
  f->PageControle->Montrer();
  f->PageControle->DefinirFeuilleActive(f->PageExercice);
  // This button is hidden at startup, as the placement table states, so it is shown before being
  // given the focus.
  f->BoutonValider->Montrer();
  f->BoutonValider->DonnerFocus();
  Tapplication::TraiterMessages();
  EXPECT_TRUE(f->BoutonValider->AFocus());
  // Asking for the focus on a quick button must change nothing: it does not take it, and the
  // bitmap button keeps it.
  f->BoutonQuitterExo->DonnerFocus();
  Tapplication::TraiterMessages();
  EXPECT_FALSE(f->BoutonQuitterExo->AFocus());
  EXPECT_TRUE(f->BoutonValider->AFocus());
  // Entrée sur le bouton qui a le focus le clique.
  int clics = 0;
  // Replacing the handler means the key press only increments the counter and does not run the
  // form's own validation.
  f->BoutonValider->SurClic = [&] { ++clics; };
  SimulerTouche(*f->BoutonValider, toucheEntree);
  // The click may arrive through the message queue, so up to 20 rounds are allowed. The bound
  // makes a missing click fail the test instead of hanging it.
  for (int i = 0; i < 20 && clics == 0; ++i) Tapplication::TraiterMessages();
  EXPECT_EQ(clics, 1);
}

}  // namespace
