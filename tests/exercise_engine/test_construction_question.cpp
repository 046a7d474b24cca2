// Les routines qui bâtissent une question : champs, étiquettes, lignes,
// verdicts et sons, cases de réponse, place des zones de figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exercise_engine/construction_question.h"
#include "page_exercice_de_test.h"
#include "page_engine/peinture.h"

namespace {

struct Question : ::testing::Test, TpageExerciceDeTest {};

// ---------------------------------------------------------------- champs

TEST_F(Question, ChampsPlacesSelonLeurNombre) {
  struct Cas {
    int n;
    std::vector<int> hauts;
  };
  // The same page serves the four cases in turn, and the count 0 comes last, after three fields
  // have been shown, so hiding them is really exercised. Several fields are 28 pixels apart and
  // end at 263; a lone field sits at 251.
  for (const Cas& cas : {Cas{1, {251}}, Cas{2, {235, 263}}, Cas{3, {207, 235, 263}}, Cas{0, {}}}) {
    SCOPED_TRACE(cas.n);
    // The first field is dirtied before each call, so its empty text and lifted read-only state
    // can only come from PreparerReponses.
    champs[0]->DefinirTexte("ancien");
    champs[0]->DefinirLectureSeule(true);
    PreparerReponses(c, cas.n, 200);
    EXPECT_EQ(c.nbReponses, cas.n);
    for (int k = 0; k < 3; ++k) {
      const bool montre = k < cas.n;
      EXPECT_EQ(champs[k]->Visible(), montre) << k;
      // Leaving here also keeps cas.hauts[k] in range, since that list has exactly n entries.
      if (!montre) continue;
      EXPECT_EQ(champs[k]->Haut(), cas.hauts[k]);
      // The right edge does not move with the width: 221 + 200 = 421, the same as the standard
      // field's 300 + 121.
      EXPECT_EQ(champs[k]->Gauche(), 221);
      EXPECT_EQ(champs[k]->Largeur(), 200);
      EXPECT_EQ(champs[k]->Texte(), "");
      EXPECT_FALSE(champs[k]->LectureSeule());
    }
  }
}

TEST_F(Question, ChampStandardEtSesSoixanteDixHuitCaracteres) {
  DefinirNombreReponses(c, 1);
  EXPECT_EQ(champs[0]->Gauche(), 300);
  EXPECT_EQ(champs[0]->Largeur(), 121);
  // The text is set after DefinirNombreReponses, and of the 100 characters given, the field keeps
  // the first 78.
  champs[0]->DefinirTexte(std::string(100, '7'));
  EXPECT_EQ(champs[0]->Texte(), std::string(78, '7'));
}

TEST_F(Question, EtiquettesAHauteurDesChamps) {
  DefinirNombreReponses(c, 1);
  EtiqueterReponse(c);
  const Tobjet* e = Dernier(c.zoneTexteEnonce);
  EXPECT_EQ(e->texte, "Réponse :");
  // 8 colonnes à gauche du champ (300 / 8 - 8 - marge 10), ligne (251 - 27) / 18.
  EXPECT_DOUBLE_EQ(e->x, 236);
  // Field positions are relative to the parent, zone positions to the box, whose top is 27. Hence
  // the subtraction: a field at 251 puts its label at 224.
  EXPECT_DOUBLE_EQ(e->y, 224);
  EXPECT_EQ(e->couleur, clNoir);

  ViderZone(c.zoneTexteEnonce);
  // The margin is put back after emptying because the label columns are computed from it; the
  // expected positions assume 10.
  c.zoneTexteEnonce->marge = 10;
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  const auto textes = Textes(c.zoneTexteEnonce);
  ASSERT_EQ(textes.size(), 3u);
  const char* attendus[] = {"Réponse a :", "Réponse b :", "Réponse c :"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(textes[k]->texte, attendus[k]);
    // These longer labels start 10 columns left of the field instead of 8: 300 - 80 = 220.
    EXPECT_DOUBLE_EQ(textes[k]->x, 220);
    EXPECT_DOUBLE_EQ(textes[k]->y, champs[k]->Haut() - 27);
  }
}

// ---------------------------------------------------------------- lignes

TEST_F(Question, LignesDeLEnonceEtDeLaSolution) {
  EcrireEnonce(c, "Calculer :", 3);
  EXPECT_DOUBLE_EQ(Dernier(c.zoneTexteEnonce)->x, 96);  // (2 + marge 10) x 8
  EXPECT_DOUBLE_EQ(Dernier(c.zoneTexteEnonce)->y, 45);  // (3 - 0,5) x 18
  EcrireSolution(c, "Solution", 3);
  EXPECT_DOUBLE_EQ(Dernier(c.zoneTexteSolution)->x, 112);
  EXPECT_DOUBLE_EQ(Dernier(c.zoneTexteSolution)->y, 54);

  EcrireRemarqueHasard(c, 10);
  const auto textes = Textes(c.zoneTexteEnonce);
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_EQ(textes[1]->texte, "Remarque : les données sont choisies au hasard :");
  EXPECT_EQ(textes[2]->texte, "elles changent à chaque fois qu'on fait l'exercice.");
  EXPECT_DOUBLE_EQ(textes[2]->y, 10.5 * 18);

  EncadrerEnonce(c, 40, 5);
  const Tobjet* cadre = Dernier(c.zoneTexteEnonce);
  EXPECT_EQ(cadre->genre, genreCadre);
  EXPECT_EQ(cadre->style, 6);
  // The frame starts one column before the text, (1 + 10) x 8 = 88 against 96. Its size is given
  // in columns and lines: 40 x 8 = 320 and 5 x 18 = 90.
  EXPECT_DOUBLE_EQ(cadre->x, 88);
  EXPECT_DOUBLE_EQ(cadre->largeur, 320);
  EXPECT_DOUBLE_EQ(cadre->hauteur, 90);
}

// La colonne la plus à droite où la rangée y n'est pas du fond de la zone.
int DerniereColonneEncre(const Timage& image, int y) {
  // The rightmost pixel serves as the background reference, so the row must not be inked there. A
  // row of one colour gives -1.
  const TCouleur fond = image.Pixel(image.Largeur() - 1, y);
  for (int x = image.Largeur() - 2; x >= 0; --x)
    if (!(image.Pixel(x, y) == fond)) return x;
  return -1;
}

// Une ligne plus longue que son cadre l'élargit jusqu'à elle ; un cadre assez
// large reste tel quel.
TEST_F(Question, LeCadreSElargitJusquAuBoutDeSesLignes) {
  struct Cas {
    const char* ligne;
    bool deborde;
  } cas[] = {{"Court.", false}, {"Une ligne bien plus longue que les dix colonnes de son cadre.", true}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.ligne);
    ViderZone(c.zoneTexteEnonce);
    c.zoneTexteEnonce->marge = 10;
    // The frame must be written first: it is fetched below as object 1 and the line as object 2.
    EncadrerEnonce(c, 10, 3);
    EcrireEnonce(c, k.ligne, 2);
    // The adjustment comes after the line is written, since it is that line's end the frame has to
    // reach.
    AjusterCadresEnonce(c);
    Tobjet* cadre = Objet(c.zoneTexteEnonce, 1);
    Tobjet* texte = Objet(c.zoneTexteEnonce, 2);
    // For three lines the height is 54, so this row is 35 pixels below the frame's y, between its
    // horizontal edges. The last ink met there is the right side.
    const int rangee = int(cadre->y + 8 + cadre->hauteur / 2);
    // Le cadre seul, puis la ligne seule.
    texte->afficher = false;
    // The text is hidden only after the adjustment, so the frame keeps its reach while no letter
    // can be taken for its edge.
    TcanevasEnregistreur avecCadre(780, 271);
    DessinerZone(c.zoneTexteEnonce, avecCadre);
    const int bord = DerniereColonneEncre(avecCadre.image, rangee);
    texte->afficher = true;
    TcanevasEnregistreur ligneSeule(780, 271);
    DessinerObjet(c.zoneTexteEnonce, ligneSeule, 2);
    const int finLigne = DerniereColonneEncre(ligneSeule.image, int(texte->y + 9));
    // The text starts at x = 96, so a value above 100 proves that ink was found; a blank row would
    // give -1 and make the next comparison meaningless.
    EXPECT_GT(finLigne, 100);
    EXPECT_LT(finLigne, bord - 1);
    // The requested right edge is 88 + 80 = 168, and 4 pixels are allowed for the stroke: the
    // short line must leave the side at 172 or less, the long one must push it beyond.
    EXPECT_EQ(bord > cadre->x + cadre->largeur + 4, k.deborde) << bord;
    EXPECT_DOUBLE_EQ(cadre->largeur, 80);  // la largeur demandée reste
  }
}

TEST_F(Question, SolutionParDefautSeulementSiPreparee) {
  AfficherTexteSolution(c);
  EXPECT_EQ(c.zoneTexteSolution->nbObjets, 0);
  c.texteSolution = "La réponse est 12.";
  AfficherTexteSolution(c);
  ASSERT_EQ(c.zoneTexteSolution->nbObjets, 1);
  EXPECT_EQ(Dernier(c.zoneTexteSolution)->texte, "La réponse est 12.");
  EXPECT_DOUBLE_EQ(Dernier(c.zoneTexteSolution)->y, 54);
}

TEST_F(Question, EcrivainDeLaSolutionLaissePlaceAuxBalisesHautes) {
  struct Cas {
    std::string texte;
    double ligne;  // où la ligne est écrite
  };
  // Première ligne : rien n'est ajouté ; ensuite le plus grand des suppléments.
  const Cas suite[] = {{"$F1;2;", 2.5}, {"$F1;2; et $3AOB;", 4.0}, {"simple", 5.0},
                       {"$5AB;", 6.2},  {"$3A; et $5u;", 7.5},     {"$F3;4;", 9.0}};
  // The order of the cases matters, as ligneSolution carries over. Each line advances it by 1, and
  // tall tags add 0.5 for $F, 0.3 for $3 or 0.2 for $5. After 2.5 comes 3.5 + 0.5 = 4.0, then 5.0,
  // 6.0 + 0.2 = 6.2, 7.2 + 0.3 = 7.5 and 8.5 + 0.5 = 9.0.
  for (const Cas& cas : suite) {
    AjouterLigneSolution(c, cas.texte);
    const Tobjet* t = Dernier(c.zoneTexteSolution);
    EXPECT_EQ(t->texte, cas.texte);
    // The tolerance absorbs the rounding of accumulated tenths, which binary floating point cannot
    // hold exactly.
    EXPECT_NEAR(t->y, cas.ligne * 18, 1e-9) << cas.texte;
    EXPECT_DOUBLE_EQ(t->x, 112);
  }
  // The counter is left on the next free line, 9 + 1.
  EXPECT_NEAR(c.ligneSolution, 10, 1e-9);
}

// ---------------------------------------------------------------- verdicts et sons

TEST_F(Question, VerdictsAvecLeurImageEtLeurSon) {
  // The files must exist before the verdicts are shown, because a missing sound is silently
  // skipped.
  PoserSon("erreur");
  PoserSon("juste");
  PoserSon("incomprise");
  struct Cas {
    void (*afficher)(TdonneesCommunes&);
    bool acceptee;
    // A pointer to member lets the table name the expected picture; it is applied to c inside the
    // loop.
    TimageControle* TdonneesCommunes::*image;
    const char* son;
  };
  // AfficherJuste covers two verdicts: reponseAcceptee selects the picture, while the sound stays
  // the same.
  const Cas cas[] = {{AfficherJuste, false, &TdonneesCommunes::ImageExacte, "juste"},
                     {AfficherJuste, true, &TdonneesCommunes::ImageAcceptee, "juste"},
                     {AfficherFaux, false, &TdonneesCommunes::ImageFausse, "erreur"},
                     {AfficherIncorrecte, false, &TdonneesCommunes::ImageIncorrecte, "incomprise"}};
  for (const Cas& v : cas) {
    SCOPED_TRACE(v.son);
    ViderZone(c.zoneTexteSolution);
    // The log is cleared for each case, so comparing the whole list proves that exactly one sound
    // was played.
    services.sonsJoues.clear();
    c.reponseAcceptee = v.acceptee;
    v.afficher(c);
    const Tobjet* image = Dernier(c.zoneTexteSolution);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->genre, genreImageInterne);
    // The test pictures all measure 40 x 30, so they are told apart by their data, not by their
    // size.
    EXPECT_EQ(image->image.donnees, (c.*v.image)->Image().donnees);
    EXPECT_DOUBLE_EQ(image->x, 16);
    EXPECT_DOUBLE_EQ(image->y, 27);
    EXPECT_EQ(services.sonsJoues, std::vector<std::string>{CheminSon(v.son)});
  }
}

TEST_F(Question, FauxAvecMessage) {
  // Starting from 1 shows that the 3 checked below is set by the call.
  c.resultatQuestion = 1;
  AfficherFauxMessage(c, "Le calcul est faux.");
  EXPECT_EQ(c.resultatQuestion, 3);
  const auto textes = Textes(c.zoneTexteSolution);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0]->texte, "Le calcul est faux.");
  EXPECT_DOUBLE_EQ(textes[0]->y, 45);
  // The picture is added after the message, which makes it the last object.
  EXPECT_EQ(Dernier(c.zoneTexteSolution)->image.donnees, c.ImageFausse->Image().donnees);
}

// The verdict picture does not depend on the sound: without a file it still appears, and the
// player's file name stays empty.
TEST_F(Question, SonAbsentMuetPuisRetente) {
  AfficherFaux(c);
  EXPECT_TRUE(services.sonsJoues.empty());
  EXPECT_EQ(lecteur->nomFichier, "");
  EXPECT_EQ(Dernier(c.zoneTexteSolution)->image.donnees, c.ImageFausse->Image().donnees);
  PoserSon("erreur");
  // The earlier failure is not remembered, so the file is found as soon as it exists.
  JouerSon(c, "erreur");
  EXPECT_EQ(services.sonsJoues, std::vector<std::string>{CheminSon("erreur")});
  // Sans lecteur, rien ne se passe.
  c.MediaPlayerErreur = nullptr;
  JouerSon(c, "erreur");
  EXPECT_EQ(services.sonsJoues.size(), 1u);
}

// Un dossier du programme que Windows-1252 ne sait pas écrire : le son du
// verdict s'y lit quand même.
TEST_F(Question, SonDuVerdictDansUnDossierAuNomHorsWindows1252) {
  // The literal is split before the d because d is a hexadecimal digit and would otherwise be
  // absorbed into the preceding escape. The folder lies inside the temporary one, so the page's
  // destructor removes it too.
  const std::filesystem::path ailleurs = dossier / "\xC5\x82\xC3\xB3" "d\xC5\xBA";
  std::filesystem::create_directories(ailleurs);
  std::ofstream(ailleurs / "erreur.wav", std::ios::binary).write("RIFF\x24\0\0\0WAVEfmt ", 16);
  services.dossierProgramme = ailleurs;
  // With repertoire made useless, the sound has to be found through services.dossierProgramme.
  c.repertoire = "?";
  AfficherFaux(c);
  EXPECT_EQ(services.sonsJoues, std::vector<std::string>{"erreur.wav"});
}

TEST_F(Question, CalculatriceEnLienVersSaPage) {
  AfficherCalculatrice(c);
  const Tobjet* image = Dernier(c.zoneTexteEnonce);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->image.donnees, c.ImageCalculatrice->Image().donnees);
  EXPECT_EQ(image->cible, 2877);
  EXPECT_DOUBLE_EQ(image->x, 24);  // (-7 + marge 10) x 8
  EXPECT_DOUBLE_EQ(image->y, 9);
  // Peinte, l'image enregistre son lien.
  TcanevasEnregistreur canevas(780, 271);
  DessinerZone(c.zoneTexteEnonce, canevas);
  // The picture covers x 24 to 64 and y 9 to 39, so the point (30, 20) is inside it.
  EXPECT_EQ(LienSousPoint(c.zoneTexteEnonce->liens, 30, 20), 2877);
}

// ---------------------------------------------------------------- cases

TEST_F(Question, GrilleDeCases) {
  // Leftovers from an earlier question: a visible case beyond the new grid, a label with a group,
  // and a choice. PlacerCases has to clear them all.
  c.cases[7].visible = true;
  c.cases[2].etiquette = 4;
  c.cases[2].groupe = 1;
  c.cases[3].choisie = true;
  // Two rows of three cases, 30 high, over 500 pixels. The gap of 5 is counted four times for
  // three columns: (500 - 20) / 3 = 160 wide, then a step of 165. Rows step by 35 and the last one
  // ends at 255.
  PlacerCases(c, 2, 3, 30, 500);
  const TcaseReponse& un = c.cases[1];
  EXPECT_DOUBLE_EQ(un.gauche, 110);
  EXPECT_DOUBLE_EQ(un.haut, 190);
  EXPECT_DOUBLE_EQ(un.droite, 270);
  EXPECT_DOUBLE_EQ(un.bas, 220);
  const TcaseReponse& six = c.cases[6];
  EXPECT_DOUBLE_EQ(six.gauche, 440);
  EXPECT_DOUBLE_EQ(six.haut, 225);
  EXPECT_DOUBLE_EQ(six.droite, 600);
  EXPECT_DOUBLE_EQ(six.bas, 255);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_TRUE(c.cases[i].visible);
    EXPECT_FALSE(c.cases[i].choisie);
  }
  EXPECT_FALSE(c.cases[7].visible);
  EXPECT_EQ(c.cases[2].etiquette, 0);
  EXPECT_EQ(c.cases[2].groupe, 0);

  // The full width is 600, so four columns give (600 - 25) / 4 = 143.75. A single row takes the
  // place of the bottom one, and case 5, shown by the previous grid, is hidden again.
  PlacerCasesPleineLargeur(c, 1, 4, 30);
  EXPECT_DOUBLE_EQ(c.cases[4].droite - c.cases[4].gauche, (600 - 25) / 4.0);
  EXPECT_DOUBLE_EQ(c.cases[4].droite, 110 + 600 - 25 + 15);
  EXPECT_DOUBLE_EQ(c.cases[1].bas, 255);
  EXPECT_FALSE(c.cases[5].visible);

  // Des dimensions absurdes ne placent rien et ne touchent rien d'autre.
  PlacerCases(c, 0, 0, 30, 500);
  PlacerCases(c, 6, 6, 10, 500);
  EXPECT_TRUE(c.cases[30].visible);
}

TEST_F(Question, CaseSousLaSourisStrictementDedans) {
  PlacerCases(c, 2, 3, 30, 500);
  // Hiding case 5 makes its rectangle inert: the point (300, 240) falls inside it and must give 0.
  c.cases[5].visible = false;
  struct Cas {
    int x, y, attendu;
  };
  // Case 1 spans 110 to 270 and 190 to 220, edges excluded. The points at 272 and 222 fall in the
  // 5-pixel gaps between cases, and 0 means no case.
  const Cas cas[] = {{111, 191, 1}, {269, 219, 1}, {110, 200, 0}, {270, 200, 0}, {200, 190, 0},
                     {200, 220, 0}, {272, 200, 0}, {200, 222, 0}, {450, 240, 6}, {300, 240, 0},
                     {0, 0, 0}};
  for (const Cas& k : cas) {
    c.sourisX = k.x;
    c.sourisY = k.y;
    EXPECT_EQ(CaseSousSouris(c), k.attendu) << k.x << ", " << k.y;
  }
}

TEST_F(Question, LegendesDesCasesPartagees) {
  PlacerCases(c, 1, 2, 30, 500);
  // The arguments are the case, the label slot, the text and its half-width in columns. Both cases
  // point to slot 3, so they share a single stored text.
  EcrireCase(c, 1, 3, "$F1;2;", 1.5);
  EcrireCase(c, 2, 3, "$F1;2;", 1.5);
  EXPECT_EQ(c.cases[1].etiquette, 3);
  EXPECT_EQ(c.cases[2].etiquette, 3);
  EXPECT_EQ(c.etiquettesCases[3].texte, "$F1;2;");
  EXPECT_DOUBLE_EQ(c.etiquettesCases[3].demiLargeur, 1.5);
  // A label keeps at most 120 characters of the 200 given.
  EcrireCase(c, 1, 4, std::string(200, 'x'), 2);
  EXPECT_EQ(c.etiquettesCases[4].texte.size(), 120u);
  // A case number of 31 rejects the whole call: slot 4, though valid, keeps its 120 characters
  // instead of taking the four of the new text.
  EcrireCase(c, 31, 4, "hors", 2);
  EcrireCase(c, 2, 31, "hors", 2);
  EXPECT_EQ(c.etiquettesCases[4].texte.size(), 120u);
}

// Les rectangles arrondis peints pour une case, dans l'ordre : (crayon, pinceau) utiles.
struct Trond {
  // Left, top, right and bottom, after rounding to whole pixels.
  std::vector<int> coins;
  bool plein;       // rempli sans contour
  TCouleur couleur; // du pinceau s'il est plein, sinon du crayon
  int largeur;
};
std::vector<Trond> Ronds(const TcanevasEnregistreur& canevas) {
  std::vector<Trond> r;
  for (const auto& a : canevas.Appels("RectangleArrondi")) {
    // An invisible pen marks a pure fill. Its colour and width then mean nothing, so the brush
    // colour and a width of 0 are recorded instead.
    const bool plein = a.crayon.style == psInvisible;
    r.push_back({{a.arguments[0], a.arguments[1], a.arguments[2], a.arguments[3]},
                 plein,
                 plein ? a.pinceau.couleur : a.crayon.couleur,
                 plein ? 0 : a.crayon.largeur});
  }
  return r;
}

TEST_F(Question, PeintureDesCasesChoisieTenueEtJuste) {
  // Two columns are (500 - 15) / 2 = 242.5 wide: case 1 runs from 110 to 352.5 and case 2 from
  // 357.5 to 600. These halves are what put the rounding to the test.
  PlacerCases(c, 1, 2, 30, 500);
  EcrireCase(c, 1, 1, "oui", 1.5);
  // Mode des permutations, case 1 tenue et choisie.
  c.modeReponse = 5;
  c.casePermutee = 1;
  c.cases[1].choisie = true;
  {
    TcanevasEnregistreur canevas(780, 271);
    DessinerCases(c, canevas);
    const auto ronds = Ronds(canevas);
    // Case 1 takes four rectangles, the base fill, the fill of the choice, the olive frame and the
    // black one; case 2 takes two, a fill and a frame.
    ASSERT_EQ(ronds.size(), 6u);
    EXPECT_TRUE(ronds[0].plein);
    EXPECT_EQ(ronds[0].couleur, TCouleur(0x80FFFF));
    EXPECT_EQ(ronds[1].couleur, TCouleur(0x80FFFF));
    EXPECT_FALSE(ronds[2].plein);
    EXPECT_EQ(ronds[2].couleur, clVertOlive);
    EXPECT_EQ(ronds[2].largeur, 2);
    EXPECT_EQ(ronds[2].coins, (std::vector<int>{111, 226, 352, 254}));  // 351,5 au pair
    EXPECT_EQ(ronds[3].couleur, clNoir);
    // 352.5 also rounds to the even 352, so the black frame and the olive one, inset by 1, share
    // their right edge.
    EXPECT_EQ(ronds[3].coins, (std::vector<int>{110, 225, 352, 255}));
    // La case 2, ni tenue ni choisie : blanche, cadre noir.
    EXPECT_EQ(ronds[4].couleur, clBlanc);
    EXPECT_EQ(ronds[5].couleur, clNoir);
    // La légende centrée : x = milieu - 1,5 x 8, y = milieu - 9.
    const auto textes = canevas.Appels("EcrireTexte");
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes[0].texte, "oui");
    // The middle of case 1 is 231.25, and 231.25 - 12 = 219.25 gives 219; vertically, 240 - 9 =
    // 231.
    EXPECT_EQ(textes[0].arguments[0], 219);
    EXPECT_EQ(textes[0].arguments[1], 231);
    EXPECT_EQ(textes[0].police.couleur, clNoir);
  }
  // Choix unique terminé : la bonne case en vert, choisie ou non.
  c.modeReponse = 4;
  // Case 1 stays chosen from the first part but is no longer held, so its base fill goes back to
  // white.
  c.casePermutee = 0;
  c.choixUnique = true;
  c.questionTerminee = true;
  c.caseJuste = 2;
  TcanevasEnregistreur canevas(780, 271);
  DessinerCases(c, canevas);
  const auto ronds = Ronds(canevas);
  // Case 1 choisie mais fausse : blanc, jaune, cadre olive, noir ; case 2 juste.
  ASSERT_EQ(ronds.size(), 8u);
  EXPECT_EQ(ronds[0].couleur, clBlanc);
  EXPECT_EQ(ronds[2].couleur, clVertOlive);
  EXPECT_EQ(ronds[4].couleur, clBlanc);
  // The right case gets two extra rectangles between its white base and black frame: a lime fill,
  // then a green outline of width 3 inset by 2 pixels.
  EXPECT_EQ(ronds[5].couleur, clLime);
  EXPECT_TRUE(ronds[5].plein);
  EXPECT_EQ(ronds[6].couleur, clVert);
  EXPECT_EQ(ronds[6].largeur, 3);
  EXPECT_EQ(ronds[6].coins, (std::vector<int>{360, 227, 598, 253}));  // 359,5 au pair
  EXPECT_EQ(ronds[7].couleur, clNoir);
}

// ---------------------------------------------------------------- zones

TEST_F(Question, PlaceDesFiguresDeLEnonce) {
  struct Cas {
    const char* nom;
    void (*placer)(TdonneesCommunes&);
    int gauche, haut, largeur, hauteur;
  };
  // The first three end at the same corner, 5 pixels inside the text box: right 775, bottom 293.
  // The full height is 271 - 10 = 261, and the ratio 1.5 gives 391.5, rounded to 392, so left is
  // 775 - 392 = 383. The last is placed from the box's own corner, with 2 more pixels across: 302
  // and 10 + 27 = 37.
  const Cas cas[] = {
      {"carré", [](TdonneesCommunes& c) { PlacerFigureEnonce(c); }, 514, 32, 261, 261},
      {"rapport", [](TdonneesCommunes& c) { PlacerFigureEnonceRapport(c, 1.5); }, 383, 32, 392, 261},
      {"taille", [](TdonneesCommunes& c) { PlacerFigureEnonceTaille(c, 200, 100); }, 575, 193, 200, 100},
      {"en", [](TdonneesCommunes& c) { PlacerFigureEnonceEn(c, 300, 10, 200, 150); }, 302, 37, 200, 150},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // The box is hidden and a point added before each placement, so that showing the box and
    // emptying the zone are seen to come from the call.
    figureEnonce->Cacher();
    c.zoneFigureEnonce->marge = 2.4;
    AjouterObjet(c.zoneFigureEnonce, "A", genrePoint);
    k.placer(c);
    EXPECT_TRUE(figureEnonce->Visible());
    EXPECT_EQ(figureEnonce->Gauche(), k.gauche);
    EXPECT_EQ(figureEnonce->Haut(), k.haut);
    EXPECT_EQ(figureEnonce->Largeur(), k.largeur);
    EXPECT_EQ(figureEnonce->Hauteur(), k.hauteur);
    // La zone est vidée à sa nouvelle taille.
    EXPECT_EQ(c.zoneFigureEnonce->nbObjets, 0);
    EXPECT_EQ(c.zoneFigureEnonce->largeur, k.largeur);
    EXPECT_EQ(c.zoneFigureEnonce->hauteur, k.hauteur);
    // The origin is at half the new width, not rounded: 130.5 for 261.
    EXPECT_DOUBLE_EQ(c.zoneFigureEnonce->origineX, k.largeur / 2.0);
  }
}

TEST_F(Question, PlaceDeLaFigureDeLaSolution) {
  // Only the width is given. The figure again ends at 780 - 5 = 775 and takes the height of the
  // solution box less 5 at each end: 175 - 10 = 165.
  PlacerFigureSolution(c, 200);
  EXPECT_TRUE(figureSolution->Visible());
  EXPECT_EQ(figureSolution->Gauche(), 575);
  EXPECT_EQ(figureSolution->Haut(), 5);
  EXPECT_EQ(figureSolution->Largeur(), 200);
  EXPECT_EQ(figureSolution->Hauteur(), 165);
  EXPECT_EQ(c.zoneFigureSolution->hauteur, 165);
}

}  // namespace
