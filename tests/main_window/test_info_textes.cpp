// Les textes de la fenêtre d'information : taille de chaque note, ses lignes,
// son en-tête, et le bilan calculé.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercise_engine/donnees_communes.h"
#include "main_window/info.h"
#include "main_window/info_textes.h"
#include "platform/canevas.h"

namespace {

// Le texte écrit sur une ligne de pixels, morceaux rangés de gauche à droite ;
// x reçoit le début du premier morceau (-1 sans texte).
std::string LigneEcrite(const TcanevasEnregistreur& c, int y, int* x = nullptr) {
  std::vector<std::pair<int, std::string>> morceaux;
  for (const auto& a : c.Appels("EcrireTexte"))
    if (a.arguments[1] == y && !a.texte.empty()) morceaux.push_back({a.arguments[0], a.texte});
  std::sort(morceaux.begin(), morceaux.end());
  if (x) *x = morceaux.empty() ? -1 : morceaux.front().first;
  std::string r;
  for (auto& [gauche, texte] : morceaux) r += texte;
  return r;
}

// La note peinte à sa taille sur un canevas qui note tout.
struct TnotePeinte {
  explicit TnotePeinte(int numero) {
    TaillerInfoNumero(numero);
    largeur = donneesCommunes->largeurInfo;
    hauteur = donneesCommunes->hauteurInfo;
    DessinerInfo(canevas, numero);
  }
  int largeur = 0, hauteur = 0;
  TcanevasEnregistreur canevas;
};

TEST(InfoTextes, TailleEnTeteEtUneLigneDeChaqueNote) {
  struct Tcas {
    int numero;
    int largeur, hauteur;
    bool entete;
    int x, y;  // début de la ligne, en pixels
    const char* texte;
  };
  const Tcas cas[] = {
      {2007, 368, 153, true, 26, 90, "L'arrondi au centième de 0,725 est : 0,73."},
      {2531, 368, 153, true, 26, 36, "La troncature au centième de 9,354 est : 9,35."},
      {2857, 368, 153, true, 26, 108, "On arrondit au-dessus si le chiffre suivant va de 5 à 9."},
      {2595, 312, 189, true, 26, 142, "A mémoriser : "},  // la fraction, au-dessus et au-dessous
      {2699, 272, 153, true, 26, 36, "Lorsqu'on multiplie un nombre"},
      {infoOutils, 336, 243, true, 42, 189, "L'option \"Rayons des outils liés\" permet"},
      {infoAPropos, 488, 360, false, 42, 45, "Mathématiques, classe de cinquième"},
      {infoBilan, 304, 198, false, 42, 24, "Bilan"},
      // Sans texte : la plus petite note.
      {1990, 160, 45, true, 10, 18, "Définition à faire"},
  };
  for (const Tcas& k : cas) {
    SCOPED_TRACE(k.numero);
    TnotePeinte note(k.numero);
    // La largeur donnée, un peu plus quand notre police n'y tient pas la plus
    // longue ligne avec la marge des cadres.
    EXPECT_GE(note.largeur, k.largeur);
    EXPECT_LE(note.largeur, k.largeur + 24);
    EXPECT_EQ(note.hauteur, k.hauteur);
    int x = 0;
    EXPECT_EQ(LigneEcrite(note.canevas, k.y, &x), k.texte);
    EXPECT_EQ(x, k.x);
    // L'en-tête : « Info » en rouge, au milieu, au-dessus du cadre.
    int xInfo = 0;
    const bool entete = LigneEcrite(note.canevas, 5, &xInfo) == "Info";
    EXPECT_EQ(entete, k.entete);
    if (entete) {
      EXPECT_EQ(xInfo, note.largeur / 2 - 15);
    }
  }
}

TEST(InfoTextes, LeBilanDUnExerciceAbordeSansPourcentage) {
  TdonneesCommunes& c = *donneesCommunes;
  c.nbExercicesAbordes = 1;
  c.nbExercicesTraites = 0;
  c.nbSolutionsDemandees = 0;
  c.pointsTotal = 0;
  c.baremeTotal = 0;
  TnotePeinte note(infoBilan);
  EXPECT_EQ(LigneEcrite(note.canevas, 45), "Nombre d'exercices abordés : 1");
  EXPECT_EQ(LigneEcrite(note.canevas, 63), "Nombre d'exercices traités : 0");
  EXPECT_EQ(LigneEcrite(note.canevas, 81), "Nombre de solutions demandées : 0");
  EXPECT_EQ(LigneEcrite(note.canevas, 117), "Nombre de points obtenus : 0 / 0");
  EXPECT_EQ(LigneEcrite(note.canevas, 135), "");
}

TEST(InfoTextes, LePourcentageDuBilanArrondiAuPair) {
  TdonneesCommunes& c = *donneesCommunes;
  struct Tcas {
    int points, bareme;
    const char* ligne;
  };
  const Tcas cas[] = {
      {7, 8, "Pourcentage de réussite : 88 %"},  // 87,5
      {5, 8, "Pourcentage de réussite : 62 %"},  // 62,5
      {1, 3, "Pourcentage de réussite : 33 %"},
      {30000000, 30000000, "Pourcentage de réussite : 100 %"},  // 100 x points dépasse 32 bits
  };
  for (const Tcas& k : cas) {
    c.pointsTotal = k.points;
    c.baremeTotal = k.bareme;
    TnotePeinte note(infoBilan);
    EXPECT_EQ(LigneEcrite(note.canevas, 135), k.ligne);
  }
  c.pointsTotal = 0;
  c.baremeTotal = 0;
}

}  // namespace
