// Chapitre 12, « Calcul mental » : quatre séries de huit questions
// chronométrées (544 à 547), une seule mise en place qui lit les nombres de la
// série dans exercice. Chaque question montre une petite figure sur un
// quadrillage d'unités : parallélogramme, triangle, cercle, disque ou base de
// prisme.
#include <cmath>
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/horloge.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Runs four timed mental arithmetic series from one table of numbers. The setup picks a series
// from the exercise number and a row from the question rank, then derives the expected answer, the
// statement, the figure and the solution text from that row. Figures are drawn in layers around a
// unit grid, so that lengths can be counted in squares. The sums and side lengths written as text
// in the table repeat what the numbers and coordinates say, so they must be changed together.
constexpr int nbQuestionsExo544 = 8;

// Une mesure écrite sur un côté de la base triangulaire de la question 7.
struct TcoteEcrit {
  // A null name marks an unused entry, which the drawing loop skips.
  const char* nom;
  const char* a;
  const char* b;
  const char* texte;
  double dx, dy;
};

struct TserieExo544 {
  // The meaning depends on the rank: two lengths for parallelograms, base, height and apex offset
  // for triangles in an order that varies, a radius for circles, then prism height and base
  // perimeter. Numbers left out are zero.
  int nombres[nbQuestionsExo544][3];
  // Question 7 : B, puis C (sauf 546, où C est l'image de B par la rotation
  // de centre A et d'angle 60°) ; ses mesures écrites et la somme du périmètre.
  double xB7, yB7, xC7, yC7;
  TcoteEcrit cotes7[2];
  // Display text whose value must equal the second number of question 7: "3 + 4 + 5" goes with 12.
  const char* somme7;
  // Question 8 : B à F de l'hexagone (A en (-5, -5)) et sa somme.
  double hexagone[5][2];
  const char* somme8;
};

// Row 0 serves exercise 544 and row 3 serves 547. In the last row, C (2, 0.7) makes sides of about
// 6.04 and 9.03, which is why the rounded lengths 6 and 9 are written on the figure.
const TserieExo544 seriesExo544[] = {
    {{{6, 5}, {6, 7}, {8, 8, 2}, {8, 7, 2}, {3}, {4}, {5, 12}, {3, 12}},
     -1, -5, -5, -2,
     {{"m1", "B", "C", "5", 0.2, -1.3}, {}},
     "3 + 4 + 5",
     {{-3, -5}, {-3, -3}, {-2, -3}, {-2, -2}, {-5, -2}},
     "3 + 3 + 1 + 1 + 2 + 2"},
    {{{5, 9}, {5, 8}, {5, 4, 2}, {5, 4, 5}, {4}, {6}, {2, 16}, {2, 14}},
     1, -5, -2, -1,
     {{"m1", "B", "C", "5", 0.2, -1.3}, {"m2", "A", "C", "5", -1.5, -1.3}},
     "6 + 5 + 5",
     {{-2, -5}, {-2, -4}, {-4, -4}, {-4, -1}, {-5, -1}},
     "4 + 1 + 3 + 2 + 1 + 3"},
    {{{3, 7}, {3, 9}, {3, 8, 5}, {3, 8, 2}, {5}, {3}, {10, 21}, {9, 20}},
     2, -5, 0, 0,
     {{"m1", "B", "C", "7", 0.2, -1.3}, {"m2", "A", "C", "7", -1.5, -1.3}},
     "3 * 7",
     {{0, -5}, {0, -1}, {-1, -1}, {-1, 0}, {-5, 0}},
     "5 + 4 + 1 + 1 + 4 + 5"},
    {{{8, 4}, {8, 7}, {3, 7, 5}, {9, 4, 6}, {6}, {5}, {7, 20}, {7, 20}},
     0, -5, 2, 0.7,
     {{"m1", "B", "C", "6", 0.2, 0.3}, {"m2", "A", "C", "9", -1.5, -1.3}},
     "5 + 6 + 9",
     {{2, -5}, {2, -3}, {-1, -3}, {-1, -2}, {-5, -2}},
     "3 + 4 + 1 + 3 + 2 + 7"},
};

// La figure : le polygone plein, le quadrillage d'unités de -10 à 10
// par-dessus, puis son contour.
void PolygoneSurQuadrillage(Tzone* z, const char* liste) {
  AjouterPolygone(z, "p1", liste, couleurJauneClair);
  ChangerRemplissage(z, "p1", remplissagePlein);
  ReseauCarreauxCh12(z, -10, 20, clArgent);
  // A second polygon on the same points is needed because the fill has to lie under the grid and
  // the border over it.
  AjouterPolygone(z, "p2", liste, clNoir);
  ChangerEpaisseur(z, "p2", 2);
}

void CercleSurQuadrillage(Tzone* z, double rayon) {
  AjouterPointCache(z, "A", 0, 0);
  // B lies on the circle, so its abscissa sets the radius.
  AjouterPointCache(z, "B", rayon, 0);
  AjouterCercle(z, "C1", "A", "B", couleurJauneClair, styleTraitPlein, 2);
  ChangerRemplissage(z, "C1", remplissagePlein);
  ReseauCarreauxCh12(z, -10, 20, clArgent);
  AjouterCercle(z, "C2", "A", "B", clNoir, styleTraitPlein, 2);
}

void BaseTriangulaire(Tzone* z, const TserieExo544& s, bool equilateral) {
  AjouterPointCache(z, "A", -5, -5);
  AjouterPointCache(z, "B", s.xB7, s.yB7);
  if (equilateral) {
    // The third vertex of this triangle falls off the grid, at x = -5 + 7 / 2 = -1.5 with an
    // irrational ordinate, so it is constructed rather than typed in. The table's zeros for C are
    // not read in this case.
    AjouterRotation(z, "C", "A", "B", 60, 0, 0, clNoir);
    CacherObjet(z, "C");
  } else {
    AjouterPointCache(z, "C", s.xC7, s.yC7);
  }
  PolygoneSurQuadrillage(z, "A B C");
  for (const TcoteEcrit& k : s.cotes7) {
    if (!k.nom) continue;
    MesureNommeeCh12(z, k.nom, k.texte, k.a, k.b, k.dx, k.dy);
  }
}

void BaseHexagonale(Tzone* z, const TserieExo544& s) {
  AjouterPointCache(z, "A", -5, -5);
  const char* noms[] = {"B", "C", "D", "E", "F"};
  // The table starts at B because A is fixed, hence the shift between names and rows.
  for (int k = 0; k < 5; ++k) AjouterPointCache(z, noms[k], s.hexagone[k][0], s.hexagone[k][1]);
  PolygoneSurQuadrillage(z, "A B C D E F");
}

void EnonceExo544(TdonneesCommunes& c) {
  // Clamped to 0..3 so that it can index the table whatever the exercise number; 546 gives 2.
  const int serie = c.exercice < 544 ? 0 : c.exercice > 547 ? 3 : c.exercice - 544;
  const TserieExo544& s = seriesExo544[serie];
  const int rang = RangQuestion(c, nbQuestionsExo544);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  z->echelle /= 1.5;
  CalculerBornes(z);
  PlacerHorloge(90, 100);

  DefinirExercice(c, "Calcul mental, série " + std::to_string(serie + 1), nbQuestionsExo544, 1);
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  // The two prism questions get longer, as the perimeter has to be found before multiplying.
  c.dureeChrono = rang < 6 ? 30 : 40;
  UnChampReponse(c, typeReponseDecimal);

  const int* n = s.nombres[rang];
  // Copied to slots 1 to 3 before the next line, which builds the texts from those slots.
  for (int k = 1; k <= 3; ++k) z->valeurs[k] = n[k - 1];
  const std::string t1 = TexteValeur(z, 1), t2 = TexteValeur(z, 2);
  const char* uniteLongueur = "Unité de longueur : le côté d'un carreau.";
  double attendu = 0;
  std::string solution;
  switch (rang) {
    case 0:
    case 1:
      attendu = n[0] * n[1];
      EncadrerEnonce(c, 38, 3.5);
      EcrireLignesEnonce(c, {{2, rang == 0 ? uniteLongueur : "Unité d'aire : 1 carreau."},
                             {3, "Calculer mentalement l'aire du parallélogramme."}});
      AjouterPointCache(z, "A", -5, -5);
      // Rank 0 lays the base flat, with length n[0]. Rank 1 stands it upright along x = -5, with
      // length n[1], which is why the solution text swaps t1 and t2. In the first series this
      // gives 6 * 5 = 30, then 7 * 6 = 42.
      if (rang == 0) {
        AjouterPointCache(z, "B", n[0] - 5, -5);
        AjouterPointCache(z, "D", n[0] - 3, n[1] - 5);
        AjouterPointCache(z, "C", -3, n[1] - 5);
      } else {
        AjouterPointCache(z, "B", n[0] - 5, -4);
        AjouterPointCache(z, "D", n[0] - 5, n[1] - 4);
        AjouterPointCache(z, "C", -5, n[1] - 5);
      }
      // D is opposite A here, so the outline runs A B D C; alphabetical order would cross the
      // sides.
      PolygoneSurQuadrillage(z, "A B D C");
      solution = "Base : " + (rang == 0 ? t1 : t2) + " ; Hauteur : " + (rang == 0 ? t2 : t1) +
                 "  ;  Aire du parallélogramme : " + ReelEnTexteVirgule(attendu) + ".";
      break;
    case 2:
    case 3:
      // Dividing by 2.0 keeps the half: 3 * 7 gives 10.5, where integer division would give 10.
      attendu = n[0] * n[1] / 2.0;
      EncadrerEnonce(c, 31, 3.5);
      EcrireLignesEnonce(c, {{2, "Unité d'aire : 1 carreau."}, {3, "Calculer mentalement l'aire du triangle."}});
      AjouterPointCache(z, "A", -5, -5);
      // n[2] slides the apex parallel to the base without changing the area. With {3, 7, 5} it
      // goes past the end of the base, so the height falls outside the triangle.
      if (rang == 2) {
        AjouterPointCache(z, "B", n[0] - 5, -5);
        AjouterPointCache(z, "C", n[2] - 5, n[1] - 5);
      } else {
        AjouterPointCache(z, "B", n[0] - 5, n[2] - 5);
        AjouterPointCache(z, "C", -5, n[1] - 5);
      }
      PolygoneSurQuadrillage(z, "A B C");
      solution = "Base : " + (rang == 2 ? t1 : t2) + " ; Hauteur : " + (rang == 2 ? t2 : t1) +
                 "  ;  Aire du triangle : (" + (rang == 2 ? t1 + " * " + t2 : t2 + " * " + t1) +
                 ") : 2 = " + ReelEnTexteVirgule(attendu) + ".";
      break;
    case 4:
    case 5:
      // The answer is the factor of pi, not the measure itself: radius 3 gives 6 for the
      // perimeter, radius 4 gives 16 for the area.
      attendu = rang == 4 ? 2 * n[0] : n[0] * n[0];
      EncadrerEnonce(c, 32, 4.3);
      EcrireLignesEnonce(c, {{2, uniteLongueur},
                             {3, "Par combien faut$-il multiplier $~p pour"},
                             {4, rang == 4 ? "obtenir le périmètre de ce cercle ?" : "obtenir l'aire de ce disque ?"}});
      CercleSurQuadrillage(z, n[0]);
      solution = rang == 4 ? "Périmètre du cercle :  $~p * 2 * R = $~p * 2 * " + t1 + " = $~p * "
                           : "Aire du disque :  $~p * R$02$1 = $~p * " + t1 + "$02$1 = $~p * ";
      solution += ReelEnTexteVirgule(attendu) + ".";
      break;
    default:
      attendu = n[0] * n[1];
      EncadrerEnonce(c, 40, 4.3);
      EcrireLignesEnonce(c, {{2, uniteLongueur},
                             {3, "Calculer mentalement l'aire latérale d'un prisme de"},
                             {4, "hauteur " + t1 + " dont une base est représentée ci$-contre."}});
      // Index 2 is exercise 546, the series whose triangle is equilateral.
      if (rang == 6)
        BaseTriangulaire(z, s, serie == 2);
      else
        BaseHexagonale(z, s);
      // The explicit std::string is required: two C strings cannot be joined with +.
      solution = std::string("Périmètre de base : ") + (rang == 6 ? s.somme7 : s.somme8) + " = " + t2 +
                 " ;   Aire latérale : " + t2 + " * " + t1 + " = " + ReelEnTexteVirgule(attendu) + ".";
      break;
  }
  c.valeursAttendues[1] = attendu;
  c.texteSolution = solution;
}

// One row covers the whole range 544 to 547. It needs no solution function, as the setup already
// stores the solution text.
const TexerciceChapitre lignes[] = {
    {544, 547, EnonceExo544, nullptr, nullptr},
};

}  // namespace

const TgroupeExercices exercicesSeriesChronometreesCh12 = lignes;
