// Chapitre 12, « Revoir les acquis » : quatre séries chronométrées de calcul
// mental (510 à 513). Les dix questions ont la même tâche et la même
// disposition dans chaque série ; seules les données changent. Les questions
// 1, 2, 3 et 10 se lisent sur une figure de carreaux.
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "chapters/ch12/figures.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/horloge.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Builds ten timed mental-arithmetic questions for each of four series. EnonceExo510 derives the
// series from the exercise number and the question from its rank, then takes the data from one of
// two tables: tile dimensions for the drawn questions, ready-made texts and answers for the
// others. Each branch leaves the expected value in valeursAttendues[1], and questions 1 to 9 also
// leave their worked solution in texteSolution. Question 10 keeps its intermediate results in the
// figure zone instead, so SolutionExo510 can only run after the statement has filled that zone.
constexpr int nbSeriesExo510 = 4;
constexpr int nbQuestionsExo510 = 10;

// Les dimensions en carreaux des figures d'une série : w x h des questions 1
// à 3, et w, h, b de la question 10 (le rectangle w x h et le triangle
// rectangle de côtés b et h accolé à sa droite).
struct TfiguresExo510 {
  // Sizes are whole tiles. With the lower left corner at -5 and the network ending at 6, a height
  // or a total width (w10 + b10 in question 10) of up to 11 stays on the tiles.
  int w1, h1, w2, h2, w3, h3, w10, h10, b10;
};
// One row per series, read at index s - 1. Perimeters, areas and solution texts are computed from
// these numbers, so changing a size here is enough.
const TfiguresExo510 figuresExo510[nbSeriesExo510] = {
    {6, 3, 6, 7, 8, 8, 2, 8, 4},
    {5, 9, 5, 8, 5, 4, 5, 4, 3},
    {3, 7, 3, 9, 3, 8, 3, 6, 4},
    {8, 4, 8, 7, 3, 7, 5, 7, 1},
};

// Une question sans figure : la ligne 2 (vide : celle de la tâche), la ligne
// 3,5, la valeur attendue et la solution préparée.
struct TquestionExo510 {
  // nullptr selects the wording shared by all series. Question 7 fills it in because its unit
  // varies: cm$02$1 in series 1 and 2, m$02$1 in series 3 and 4. Questions 8 and 9 do not read it.
  const char* ligne2;
  const char* ligne35;
  // Typed by hand, not computed from the texts: a change of data must be carried into ligne35,
  // attendu and solution together.
  double attendu;
  const char* solution;
};

// Les questions 4 à 9 de chaque série.
const TquestionExo510 questionsExo510[nbSeriesExo510][6] = {
    {
        {nullptr, "7,3 cm = ... mm.", 73, "7,3 cm = 73 mm."},
        {nullptr, "8,1 cm$02$1 = ... mm$02$1.", 810, "8,1 cm$02$1 = 810 mm$02$1."},
        {nullptr, "de 6 cm sur 11 cm", 66, "6 * 11 = 66 ; l'aire du rectangle est 66 cm$02$1."},
        {"Donner l'aire en cm$02$1 d'un rectangle", "de 6 cm sur 9 mm", 5.4,
         "9 mm = 0,9 cm ; 6 * 0,9 = 5,4 ; l'aire du rectangle est 5,4 cm$02$1."},
        {nullptr, "mesurent 8 cm et 4 cm.", 16,
         "(8 * 4) : 2 = 32 : 2 = 16 ; l'aire du triangle est de 16 cm$02$1."},
        {nullptr, "mesurent 5 cm et 6 mm.", 1.5,
         "6 mm = 0,6 cm ; (5 * 0,6) : 2 = 3 : 2 = 1,5 ; l'aire du triangle est de 1,5 cm$02$1."},
    },
    {
        {nullptr, "5,8 km = ... m.", 5800, "5,8 km = 5800 m."},
        {nullptr, "5 ha = ... m$02$1.", 50000, "5 ha = 50 000 m$02$1."},
        {nullptr, "de 5 cm sur 9 cm", 45, "5 * 9 = 45 ; l'aire du rectangle est 45 cm$02$1."},
        {"Donner l'aire en cm$02$1 d'un rectangle", "de 9 cm sur 4 m", 3600,
         "4 m = 400 cm ; 400 * 9 = 3 600 ; l'aire du rectangle est 3 600 cm$02$1."},
        {nullptr, "mesurent 6 cm et 3 cm.", 9, "(6 * 3) : 2 = 18 : 2 = 9 ; l'aire du triangle est de 9 cm$02$1."},
        {nullptr, "mesurent 1 cm et 1 m.", 50,
         "1 m = 100 cm ; (1 * 100) : 2 = 100 : 2 = 50 ; l'aire du triangle est de 50 cm$02$1."},
    },
    {
        {nullptr, "35 dm = ... m.", 3.5, "35 dm = 3,5 m."},
        {nullptr, "2 m$02$1 = ... cm$02$1.", 20000, "2 m$02$1 = 20 000 cm$02$1."},
        {nullptr, "de 4,5 cm sur 4 cm", 18, "4,5 * 4 = 18 ; l'aire du rectangle est 18 cm$02$1."},
        {"Donner l'aire en m$02$1 d'un rectangle", "de 2 m sur 50 cm", 1,
         "50 cm = 0,5 m ; 2 * 0,5 = 1 ; l'aire du rectangle est 1 m$02$1."},
        {nullptr, "mesurent 4 cm et 7 cm.", 14,
         "(4 * 7) : 2 = 28 : 2 = 14 ; l'aire du triangle est de 14 cm$02$1."},
        {nullptr, "mesurent 4 cm et 15 mm.", 3,
         "15 mm = 1,5 cm ; (4 * 1,5) : 2 = 6 : 2 = 3 ; l'aire du triangle est de 3 cm$02$1."},
    },
    {
        {nullptr, "250 cm = ... m.", 2.5, "250 cm = 2,5 m."},
        {nullptr, "28 mm$02$1 = ... cm$02$1.", 0.28, "28 mm$02$1 = 0,28 cm$02$1."},
        {nullptr, "de 22,5 cm sur 2 cm", 45, "22,5 * 2 = 45 ; l'aire du rectangle est 45 cm$02$1."},
        {"Donner l'aire en m$02$1 d'un rectangle", "de 12,5 m sur 4 dam", 500,
         "4 dam = 40 m ; 12,5 * 40 = 500 ; l'aire du rectangle est 500 m$02$1."},
        {nullptr, "mesurent 8 cm et 5 cm.", 20,
         "(8 * 5) : 2 = 40 : 2 = 20 ; l'aire du triangle est de 20 cm$02$1."},
        {nullptr, "mesurent 7 mm et 8 cm.", 2.8,
         "7 mm = 0,7 cm ; (0,7 * 8) : 2 = 5,6 : 2 = 2,8 ; l'aire du triangle est de 2,8 cm$02$1."},
    },
};

// Exercise 510 gives series 1 and 513 gives series 4. Any other number is brought back to the
// nearest end, so that index s - 1 stays inside both tables.
int SerieExo510(const TdonneesCommunes& c) {
  const int s = c.exercice - 509;
  return s < 1 ? 1 : s > nbSeriesExo510 ? nbSeriesExo510 : s;
}

// La figure de carreaux : le réseau de 12 x 12 carreaux de (-6, -6) à (6, 6)
// et l'horloge à sa place au-dessous de l'énoncé.
void PlacerCarreauxExo510(TdonneesCommunes& c) {
  // The zone is placed first, because the pointer read on the next line is used at once, without a
  // null test.
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The scale is reduced before CalculerBornes and the network are called, so that both work with
  // the final scale.
  z->echelle = z->echelle * 5 / 6;
  CalculerBornes(z);
  ReseauCarreauxCh12(z, -6, 12, couleurConstruction);
  PlacerHorloge(90, 100);
  // Replaces the 20 seconds set earlier by EnonceExo510; question 10 raises this again to 40.
  c.dureeChrono = 30;
}

// La surface coloriée « p1 » et son contour « p2 », sur les sommets donnés.
void AjouterSurfaceExo510(Tzone* z, const char* sommets) {
  // The same vertices serve twice: a filled yellow polygon for the surface, then a black one of
  // thickness 2 for its outline. The vertices must be listed in order around the shape, hence "A B
  // D C" for the rectangle.
  AjouterPolygone(z, "p1", sommets, couleurJauneClair);
  ChangerRemplissage(z, "p1", remplissagePlein);
  AjouterPolygone(z, "p2", sommets, clNoir);
  ChangerEpaisseur(z, "p2", 2);
}

// Le rectangle ABDC de w x h carreaux, le coin A en (-5, -5) ; D reste à placer
// par l'appelant (en haut à droite du rectangle, ou du triangle accolé).
void AjouterRectangleExo510(Tzone* z, int w, int h) {
  // Slots 1 and 2 feed the solution texts through TexteValeur; question 10 adds b in slot 3 and
  // the rectangle's area in slot 4.
  z->valeurs[1] = w;
  z->valeurs[2] = h;
  AjouterPointCache(z, "A", -5, -5);
  AjouterPointCache(z, "B", w - 5, -5);
  AjouterPointCache(z, "C", -5, h - 5);
}

// Frame shared by questions 1 to 7, two lines in a height of 4. The caller gives the width, which
// depends on the length of its texts.
void PoserCadreExo510(TdonneesCommunes& c, double largeur, const char* ligne2, const char* ligne35) {
  EncadrerEnonce(c, largeur, 4);
  EcrireLignesEnonce(c, {{2, ligne2}, {3.5, ligne35}});
}

// Default settings come first and the branches then override them: 20 seconds, 30 as soon as tiles
// are drawn, then the question's own duration if it has one. The figure must be placed before z is
// read, since the drawn questions build on that zone.
void EnonceExo510(TdonneesCommunes& c) {
  const int s = SerieExo510(c);
  const int question = RangQuestion(c, nbQuestionsExo510) + 1;
  c.dureeChrono = 20;
  const bool figure = question <= 3 || question == 10;
  if (figure) PlacerCarreauxExo510(c);
  c.modeReponse = modeReponseCalculMental;
  UnChampReponse(c, typeReponseDecimal);
  c.questionChronometree = true;
  c.attenteChrono = 0;

  Tzone* z = c.zoneFigureEnonce;
  const TfiguresExo510& d = figuresExo510[s - 1];
  // Reads the zone's slots when called, so a branch may use it only after AjouterRectangleExo510
  // has filled them.
  const auto texte = [&](int k) { return TexteValeur(z, k); };
  switch (question) {
    case 1: {
      PoserCadreExo510(c, 38, "Unité de longueur : le côté d'un carreau.",
                       "Calculer mentalement le périmètre du rectangle.");
      // In series 1 the rectangle is 6 by 3, so the expected perimeter is 2 * (6 + 3) = 18.
      AjouterRectangleExo510(z, d.w1, d.h1);
      AjouterPointCache(z, "D", d.w1 - 5, d.h1 - 5);
      AjouterSurfaceExo510(z, "A B D C");
      const std::string p = ReelEnTexteVirgule(2 * (d.w1 + d.h1));
      c.valeursAttendues[1] = 2 * (d.w1 + d.h1);
      c.texteSolution = "2 * (" + texte(1) + " + " + texte(2) + ") = " + p + "  ;  Périmètre du rectangle : " + p;
      break;
    }
    case 2: {
      PoserCadreExo510(c, 32.5, "Unité d'aire : 1 carreau.", "Calculer mentalement l'aire du rectangle.");
      AjouterRectangleExo510(z, d.w2, d.h2);
      AjouterPointCache(z, "D", d.w2 - 5, d.h2 - 5);
      AjouterSurfaceExo510(z, "A B D C");
      const std::string a = ReelEnTexteVirgule(d.w2 * d.h2);
      c.valeursAttendues[1] = d.w2 * d.h2;
      c.texteSolution = texte(1) + " * " + texte(2) + " = " + a + "  ;  Aire du rectangle : " + a;
      break;
    }
    case 3: {
      PoserCadreExo510(c, 31, "Unité d'aire : 1 carreau.", "Calculer mentalement l'aire du triangle.");
      AjouterRectangleExo510(z, d.w3, d.h3);
      // Leaving D out keeps the half of the rectangle whose right angle is at A, with legs AB = w
      // and AC = h.
      AjouterSurfaceExo510(z, "A B C");
      // Dividing by 2.0 keeps the half that integer division would drop: series 4 has 3 * 7 / 2 =
      // 10.5.
      const double aire = d.w3 * d.h3 / 2.0;
      const std::string a = ReelEnTexteVirgule(aire);
      c.valeursAttendues[1] = aire;
      c.texteSolution = "(" + texte(1) + " * " + texte(2) + ") : 2 = " + a + "  ;  Aire du triangle rectangle : " + a;
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
      // Row 0 holds question 4 and row 5 holds question 9.
      const TquestionExo510& q = questionsExo510[s - 1][question - 4];
      if (question <= 7) {
        // These arrays are indexed by question - 4, but this one stops at question 6. Each
        // question 7 row must therefore carry its own ligne2, which keeps index 3 from being read
        // here.
        static const char* const lignes2[] = {"Compléter l'égalité :", " Compléter l'égalité :",
                                              "Donner l'aire en cm$02$1 d'un rectangle"};
        static const int secondes[] = {20, 30, 25, 30};
        static const double largeurs[] = {18, 19, 28.5, 28.5};
        PoserCadreExo510(c, largeurs[question - 4], q.ligne2 ? q.ligne2 : lignes2[question - 4], q.ligne35);
        c.dureeChrono = secondes[question - 4];
      } else {
        // Questions 8 et 9 : un triangle rectangle décrit en mots.
        EncadrerEnonce(c, 31.5, 4);
        EcrireLignesEnonce(c, {{2, "  Calculer l'aire en cm$02$1 d'un triangle "},
                               {3, "rectangle dont les côtés de l'angle droit"},
                               {4, q.ligne35}});
        c.dureeChrono = 30;
      }
      c.texteSolution = q.solution;
      c.valeursAttendues[1] = q.attendu;
      break;
    }
    default: {
      EncadrerEnonce(c, 23, 4.5);
      EcrireLignesEnonce(c, {{2, "Unité d'aire : 1 carreau."}, {3, "Calculer mentalement l'aire"},
                             {4, "de la surface colorée."}});
      AjouterRectangleExo510(z, d.w10, d.h10);
      z->valeurs[3] = d.b10;
      // D is the far corner of the attached triangle, not of the rectangle, so "A B D C" outlines
      // a right trapezoid. In series 1 (w = 2, h = 8, b = 4) D is at (1, 3) and E, the rectangle's
      // corner, at (-3, 3).
      AjouterPointCache(z, "D", d.w10 + d.b10 - 5, d.h10 - 5);
      AjouterPointCache(z, "E", d.w10 - 5, d.h10 - 5);
      AjouterSurfaceExo510(z, "A B D C");
      AjouterSegment(z, "B", "E", clBleu);
      // The line between rectangle and triangle would give the method away, so it stays hidden
      // until SolutionExo510 shows it.
      CacherObjet(z, "[BE]");
      z->valeurs[4] = d.w10 * d.h10;
      // Kept in reels because it may end in a half: series 4 gives 1 * 7 / 2 = 3.5, for a total of
      // 35 + 3.5 = 38.5.
      z->reels[5] = d.b10 * d.h10 / 2.0;
      c.valeursAttendues[1] = z->valeurs[4] + z->reels[5];
      c.texteSolution = "";
      c.dureeChrono = 40;
      PlacerHorloge(90, 110);
      break;
    }
  }
  DefinirExercice(c, "Revoir les acquis - Calcul mental, série " + std::to_string(s), nbQuestionsExo510, 1);
}

void SolutionExo510(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  MontrerObjet(z, "[BE]");
  // Questions 1 to 9 show the text prepared by the statement. Question 10 goes on to rebuild its
  // three steps from slots 1 to 4 and reels[5].
  if (c.question != nbQuestionsExo510) return AfficherTexteSolution(c);
  const std::string t = ReelEnTexteVirgule(z->reels[5]);
  EcrireLignesSolution(
      c, {{2.5, "Aire du rectangle : " + TexteValeur(z, 1) + " * " + TexteValeur(z, 2) + " = " + TexteValeur(z, 4) + "."},
          {4, "Aire du triangle rectangle : (" + TexteValeur(z, 2) + " * " + TexteValeur(z, 3) + ") : 2 = " + t + "."},
          {5.5, "Aire de la surface colorée : " + TexteValeur(z, 4) + " + " + t + " = " +
                    ReelEnTexteVirgule(c.valeursAttendues[1]) + "."}});
}

// One entry serves all four series. Adding a series means extending this range, nbSeriesExo510 and
// both tables together.
const TexerciceChapitre lignes[] = {
    {510, 513, EnonceExo510, nullptr, SolutionExo510},
};

}  // namespace

// The only name defined outside the anonymous namespace; exo5ch12.cpp lists it among the chapter's
// groups.
const TgroupeExercices exercicesCalculMentalCh12 = lignes;
