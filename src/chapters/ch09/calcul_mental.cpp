// Chapitre 9, « Calcul mental » : huit questions chronométrées sur une seule
// figure, un triangle ABC entre deux parallèles (DE) et (FG). Deux mesures
// tirées au hasard y sont écrites ; chaque question marque un angle en rouge,
// chaque sorte d'angle une fois, dans un ordre tiré au hasard.
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/horloge.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

namespace {

constexpr int nbSortesExo377 = 8;
// La solution de la hauteur s'écrit sur deux lignes : ce texte la signale.
const char* const marqueHauteurExo377 = "7";

// Un point noir sans son carré, son étiquette gardée.
void PointSansCarre(Tzone* z, const char* nom, double x, double y, double dx, double dy) {
  AjouterPoint(z, nom, clNoir, x, y, dx, dy);
  ChangerEpaisseur(z, nom, 0);
}

// Une mesure écrite sur la figure, sans carré.
void Etiquette(Tzone* z, const char* nom, double x, double y, double dx, double dy, const std::string& texte) {
  PointSansCarre(z, nom, x, y, dx, dy);
  ChangerEtiquette(z, nom, texte);
}

// La sorte de la question : une de celles que la série n'a pas encore posées.
int TirerSorteExo377(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (c.question <= 1)
    for (int k = 1; k <= nbSortesExo377; ++k) z->drapeaux[k] = 1;
  bool reste = false;
  for (int k = 1; k <= nbSortesExo377; ++k) reste = reste || z->drapeaux[k];
  // Une série reprise hors de son début n'a plus de sorte libre : on repart.
  if (!reste)
    for (int k = 1; k <= nbSortesExo377; ++k) z->drapeaux[k] = 1;
  int k = 0;
  do k = 1 + Hasard(nbSortesExo377);
  while (!z->drapeaux[k]);
  z->drapeaux[k] = 0;
  return k - 1;
}

// E et G, au bout droit des parallèles, ont leur étiquette au-dessus et
// au-dessous du point (à sa droite à l'origine, contre le cadre de la figure).
void FigureExo377(Tzone* z) {
  PointSansCarre(z, "B", -3, -3, -0.6, 0.1);
  PointSansCarre(z, "C", 3, -3, 0.1, 0.1);
  PointSansCarre(z, "F", -4.5, -3, -0.6, 0.1);
  PointSansCarre(z, "G", 4.5, -3, -0.5, 0.1);
  PointSansCarre(z, "A", -1, 1.5, -0.2, -1.3);
  AjouterPointSurDroite(z, "H", "B", "A", 1.4, 0.3, -0.9, clNoir);
  ChangerEpaisseur(z, "H", 0);
  PointSansCarre(z, "D", -4.5, 1.5, -0.6, -1.2);
  PointSansCarre(z, "E", 4.5, 1.5, -0.5, -1.2);
  AjouterSegment(z, "F", "G", clNoir);
  AjouterSegment(z, "B", "H", clNoir);
  AjouterSegment(z, "D", "E", clNoir);
  AjouterSegment(z, "A", "C", clNoir);
}

// L'angle rouge : au sommet, de la demi-droite vers a à celle vers b, dans le
// sens direct (l'angle saillant).
struct TangleRougeExo377 {
  const char* sommet;
  const char* a;
  const char* b;
};
const TangleRougeExo377 anglesRougesExo377[nbSortesExo377] = {
    {"B", "A", "F"}, {"A", "B", "C"}, {"A", "D", "B"}, {"A", "E", "H"},
    {"C", "A", "B"}, {"B", "C", "A"}, {"A", "B", "K"}, {"A", "C", "E"},
};

void EnonceExo377(TdonneesCommunes& c) {
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  PlacerHorloge(90, 100);
  DefinirExercice(c, "Calcul mental", nbSortesExo377, 1);
  const int sorte = TirerSorteExo377(c);
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 30;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 43, 3.5);
  Tzone* t = c.zoneTexteEnonce;
  AjouterTexte(t, "Les mesures d'angles indiquées sur la", clNoir, 22, 7.5);
  AjouterTexte(t, "figure sont choisies au hasard et", clNoir, 22, 8.5);
  AjouterTexte(t, "ne sont pas respectées sur le dessin.", clNoir, 22, 9.5);
  AjouterTexte(t, "L'ordre des questions est aussi au hasard.", clNoir, 22, 10.5);
  EcrireEnonce(c, "En tenant compte des indications fournies sur la figure,", 2);
  EcrireEnonce(c, "calculer mentalement la mesure de l'angle rouge.", 3);

  z->valeurs[1] = 62 + Hasard(18);
  z->valeurs[2] = 32 + Hasard(18);
  FigureExo377(z);
  if (sorte == 4 || sorte == 5) {
    z->valeurs[2] = 180 - 2 * z->valeurs[1];
    AjouterCodageSegment(z, "m5", "B", "C", 0.3, clNoir, codageSegmentDouble);
    AjouterCodageSegment(z, "m6", "A", "C", 0.3, clNoir, codageSegmentDouble);
    Etiquette(z, "m7", -2.5, -3.5, 0, 0, "ABC est isocèle en C");
  }
  if (sorte == 6) {
    PointSansCarre(z, "K", -1, -3, 0.1, 0.1);
    AjouterAngleDroit(z, "m5", "K", "C", "A", 0.3, clNoir, 0);
    AjouterSegment(z, "A", "K", clNoir);
  }
  const int b = z->valeurs[1], v = z->valeurs[2];
  const std::string tb = TexteValeur(z, 1), tc = TexteValeur(z, 2);
  Etiquette(z, "m2", -3, -3, 1.2, -1.2, tb + "°");
  Etiquette(z, "m3", 3, -3, -4.3, -1.2, tc + "°");
  Etiquette(z, "m4", 1.5, 3.5, 0, 0, "(DE) // (FG)");

  const TangleRougeExo377& r = anglesRougesExo377[sorte];
  AjouterCodageAngle(z, "m1", r.sommet, r.a, r.b, 1, clRouge, codageAngleArc);
  ChangerEpaisseur(z, "m1", 2);
  double attendu = 0;
  std::string solution;
  switch (sorte) {
    case 0:
      attendu = 180 - b;
      solution = "$3ABF$1 et $3ABC$1 sont adjacents supplémentaires :   $3ABF$1 = 180° - " + tb +
                 "° = " + ReelEnTexteVirgule(attendu) + "°.";
      break;
    case 1:
      attendu = 180 - b - v;
      solution = "Dans le triangle ABC :   $3BAC$1 = 180° - " + tb + "° - " + tc + "° = " +
                 ReelEnTexteVirgule(attendu) + "°.";
      break;
    case 2:
      attendu = b;
      solution = "$3DAB$1 et $3ABC$1 sont alternes$-internes avec (DE) // (FG) :   $3DAB$1 = $3ABC$1 = " + tb + "°.";
      break;
    case 3:
      attendu = b;
      solution = "$3HAE$1 et $3ABC$1 sont correspondants avec (DE) // (FG) :   $3HAE$1 = $3ABC$1 = " + tb + "°.";
      break;
    case 4:
      attendu = v;
      CacherObjet(z, "m3");
      solution = "ABC est isocèle en C :   $3ACB$1 = 180° - 2 * $3ABC$1 = 180° - 2 * " + tb + "° = " + tc + "°.";
      break;
    case 5:
      attendu = b;
      CacherObjet(z, "m2");
      solution = "ABC est isocèle en C :   $3ABC$1 = (180° - $3ACB$1) : 2 = (180° - " + tc + "°) : 2 = " + tb + "°.";
      break;
    case 6:
      attendu = 90 - b;
      solution = marqueHauteurExo377;
      break;
    default:
      attendu = v;
      solution = "$3EAC$1 et $3ACB$1 sont alternes$-internes avec (DE) // (FG) :   $3EAC$1 = $3ACB$1 = " + tc + "°.";
      break;
  }
  c.valeursAttendues[1] = attendu;
  c.texteSolution = solution;
}

void SolutionExo377(TdonneesCommunes& c) {
  if (c.texteSolution != marqueHauteurExo377) return AfficherTexteSolution(c);
  const Tzone* z = c.zoneFigureEnonce;
  EcrireSolution(c, "Dans le triangle ABK rectangle en K, les angles aigus sont complémentaires :", 3);
  EcrireSolution(c, "$3BAK$1 = 90° - $3ABC$1 = 90° - " + TexteValeur(z, 1) + "° = " +
                        ReelEnTexteVirgule(90 - z->valeurs[1]) + "°.",
                 5);
}

const TexerciceChapitre lignes[] = {
    {377, 377, EnonceExo377, nullptr, SolutionExo377},
};

}  // namespace

const TgroupeExercices exercicesCalculMentalCh09 = lignes;
