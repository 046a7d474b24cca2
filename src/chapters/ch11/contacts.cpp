// Chapitre 11, le patron lettré d'un pavé 4 × 3 × 3 : l'élève permute des
// cases deux à deux pour aligner en colonnes les bords (455) ou les points
// (456) qui se touchent quand le patron est replié. La vérification relit la
// légende de chaque case et nomme la première paire qui ne se toucherait pas.
#include <string>
#include <utility>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/parallelepipede.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

// Les lettres du patron, dans l'ordre où elles sont posées.
struct TlettrePatron {
  char nom;
  double x, y, dx, dy;
};
const TlettrePatron lettresPatron[14] = {
    {'N', -7, 1.5, -1.2, -1}, {'L', -3, 1.5, -0.5, -1}, {'A', 0, 1.5, -1.2, -1},  {'E', 0, 4.5, -1.2, -1},
    {'F', 4, 4.5, 0.2, -1},   {'B', 4, 1.5, 0.2, -1},   {'I', 7, 1.5, 0.2, -1},   {'J', 7, -1.5, 0.2, 0},
    {'C', 4, -1.5, 0.2, 0},   {'G', 4, -4.5, 0.2, 0},   {'H', 0, -4.5, -1.2, 0},  {'D', 0, -1.5, -1.2, 0},
    {'K', -3, -1.5, -0.5, 0}, {'M', -7, -1.5, -1.2, 0},
};

// Les quatorze bords puis les cinq plis.
const char* const traitsPatron[19] = {"NL", "LA", "AE", "EF", "FB", "BI", "IJ", "JC", "CG", "GH",
                                      "HD", "DK", "KM", "MN", "LK", "AB", "BC", "CD", "DA"};

void DessinerPatronExo455(Tzone* z) {
  for (const TlettrePatron& l : lettresPatron) {
    const std::string nom(1, l.nom);
    AjouterPoint(z, nom, clNoir, l.x, l.y, l.dx, l.dy);
    ChangerEpaisseur(z, nom, 0);
  }
  for (const char* t : traitsPatron) AjouterSegment(z, {t[0]}, {t[1]}, clNoir);
}

// Les légendes de 455 (numéro n : texte n) et la case où chacune commence.
const char* const bordsExo455[14] = {"[NL]", "[EF]", "[LA]", "[AE]", "[FB]", "[BI]", "[IJ]",
                                     "[MN]", "[JC]", "[CG]", "[GH]", "[KM]", "[HD]", "[DK]"};
const int departsExo455[14] = {1, 4, 2, 3, 5, 6, 7, 14, 8, 9, 10, 13, 11, 12};
// Celles de 456 ; 11 et 12 sont des places libres.
const char* const pointsExo456[12] = {"N", "L", "E", "F", "I", "J", "G", "H", "K", "M", " ", " "};

// Les bords de numéros a et b se touchent : 1 et 2, 3 et 4, ...
bool BordsEnContactExo455(int a, int b) { return a % 2 == 1 ? b == a + 1 : b == a - 1; }

// Les points de numéros a et b se touchent (symétrique) ; une place libre touche tout.
bool PointsEnContactExo455(int a, int b) {
  if (a > 10 || b > 10) return true;
  static constexpr int groupes[] = {1, 3, 3, 1, 1, 2, 2, 4, 4, 2};  // N L E F I J G H K M
  return a != b && a >= 1 && b >= 1 && groupes[a - 1] == groupes[b - 1];
}

void EnonceExo455(TdonneesCommunes& c) {
  const bool bords = c.exercice == 455;
  DefinirExercice(c,
                  bords ? "Parallélépipède rectangle - Bords d'un patron en contact"
                        : "Parallélépipède rectangle - Sommets d'un patron en contact",
                  1, 4);
  c.modeReponse = modeReponsePermuter;
  c.texteSolution.clear();
  if (bords) {
    PlacerCases(c, 2, 7, 25, 320);
    c.nbCases = 14;
    for (int n = 1; n <= 14; ++n) EcrireCase(c, departsExo455[n - 1], n, bordsExo455[n - 1], 2);
  } else {
    PlacerCases(c, 3, 4, 20, 200);
    c.nbCases = 12;
    for (int n = 1; n <= 12; ++n) EcrireCase(c, n, n, pointsExo456[n - 1], 0.5);
  }
  PlacerFigureParallelepipedeCh11(c, 70);
  if (Tzone* z = c.zoneFigureEnonce) {
    z->echelle /= 1.3;
    CalculerBornes(z);
    DessinerPatronExo455(z);
  }
  EncadrerEnonce(c, 37, 3.5);
  EcrireLignesEnonce(c, {{2, bords ? "Aligner verticalement les noms des bords qui"
                                   : "Aligner verticalement les noms des points qui"},
                         {3, "seront en contact lorsque ce patron sera replié."},
                         {7, "Pour échanger deux cases :"},
                         {8, "cliquer sur l'une puis l'autre."}});
}

// Les cases a, b dont les légendes ne se toucheraient pas : leur ligne et le verdict faux.
void RefuserPaire(TdonneesCommunes& c, const char* debut, int a, int b) {
  AjouterLigneSolution(c, debut + LegendeCaseCh11(c, a) + " et " + LegendeCaseCh11(c, b) +
                              " ne seraient pas en contact.");
  AfficherFaux(c);
}

void ValiderExo455(TdonneesCommunes& c) {
  auto legende = [&c](int k) { return int(c.cases[k].etiquette); };
  if (c.exercice == 455) {
    for (int i = 1; i <= 7; ++i)
      if (!BordsEnContactExo455(legende(i), legende(i + 7))) return RefuserPaire(c, "Les bords ", i, i + 7);
  } else {
    for (int i = 1; i <= 4; ++i)
      for (const auto& [p, q] : {std::pair{i, i + 4}, std::pair{i, i + 8}, std::pair{i + 4, i + 8}})
        if (!PointsEnContactExo455(legende(p), legende(q))) return RefuserPaire(c, "Les points ", p, q);
  }
  AccepterReponse(c);
  c.texteSolution = "La correspondance est juste.";
}

const TexerciceChapitre lignes[] = {
    {455, 456, EnonceExo455, ValiderExo455},
};

}  // namespace

const TgroupeExercices exercicesContactsCh11 = lignes;
