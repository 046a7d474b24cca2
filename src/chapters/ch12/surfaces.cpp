// Chapitre 12, « Revoir les acquis » : sur le damier, l'élève colorie une
// surface d'un seul morceau qui garde une mesure du rectangle hachuré (l'aire
// en 506, le périmètre en 507) et rend l'autre plus grande (question 1) ou
// plus petite (question 2).
#include <string>

#include "chapters/ch12/exo5ch12.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/grille_cases.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Le rectangle hachuré d'une question : deux coins opposés, son aire en cases
// et son périmètre en côtés de case, la ligne 5 de l'énoncé.
struct TrectangleExo506 {
  double x1, y1, x2, y2;
  int aire, perimetre;
  const char* ligne5;
};

const TrectangleExo506 rectanglesExo506[] = {
    {-3, -2, 2, 2, 20, 18, "mais de périmètre plus grand."},
    {-4, -1, 4, 2, 24, 22, "mais de périmètre plus petit."},
};
const TrectangleExo506 rectanglesExo507[] = {
    {-5, -1, 4, 1, 18, 22, "bleu, mais d'aire plus grande."},
    {-2, -2, 2, 2, 16, 16, "bleu, mais d'aire plus petite."},
};

void PoserDamierExo506(TdonneesCommunes& c, const char* titre, const char* ligne4,
                       const TrectangleExo506 (&rectangles)[2]) {
  DefinirExercice(c, titre, 2, 3);
  const TrectangleExo506& r = LigneDeTable(rectangles, c.question);
  EncadrerEnonce(c, 30.5, 5.5);
  EcrireLignesEnonce(c, {{2, "En cliquant avec la souris, colorer une"},
                         {3, "surface en un seul morceau de même"},
                         {4, ligne4},
                         {5, r.ligne5}});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrilleCases(z);
  if (TobjetGrilleCases* g = GrilleCasesDe(z)) g->casesPermises = TensembleCases::Intervalle(1, 255);
  AjouterRectangle(z, "p1", couleurPointMobile, r.x1, r.y1, r.x2, r.y2, remplissageHachuresMontantes);
  z->valeurs[3] = r.aire;
  z->valeurs[4] = r.perimetre;
  c.texteSolution = "";
}

void EnonceExo506(TdonneesCommunes& c) {
  PoserDamierExo506(c, "Changer le périmètre sans changer l'aire", "aire que la surface hachurée en bleu,",
                    rectanglesExo506);
}

void EnonceExo507(TdonneesCommunes& c) {
  PoserDamierExo506(c, "Changer l'aire sans changer le périmètre", "périmètre que la surface hachurée en",
                    rectanglesExo507);
}

// La mesure gardée (valeurs k, comparée à valeurs k + 2) et celle qui change
// (valeurs l), avec les lignes qui disent ce qui ne va pas.
struct TmesuresExo506 {
  int gardee, changee;
  const char* pasEgale;
  const char* pasPlusGrande;
  const char* pasPlusPetite;
};

// La surface coloriée : un seul morceau sans trou, sinon l'essai ne compte pas ;
// puis la mesure gardée égale et l'autre changée dans le sens demandé.
void ValiderSurfaceExo506(TdonneesCommunes& c, const TmesuresExo506& m) {
  if (!VerifierSurfaceNonTrouee(c)) return;
  Tzone* z = c.zoneFigureEnonce;
  TobjetGrilleCases* g = GrilleCasesDe(z);
  if (!g) return;
  z->valeurs[1] = NombreCasesCochees(*g);
  z->valeurs[2] = PerimetreCases(*g);
  const int v = z->valeurs[m.changee], reference = z->valeurs[m.changee + 2];
  const bool plusGrande = c.question <= 1;
  z->drapeaux[1] = plusGrande ? v > reference : v < reference;
  const bool egale = z->valeurs[m.gardee] == z->valeurs[m.gardee + 2];
  if (egale && z->drapeaux[1]) {
    AccepterReponse(c);
    g->clicsPermis = false;
    return;
  }
  if (!egale) AjouterLigneSolution(c, m.pasEgale);
  if (!z->drapeaux[1]) AjouterLigneSolution(c, plusGrande ? m.pasPlusGrande : m.pasPlusPetite);
  AfficherFaux(c);
}

void ValiderExo506(TdonneesCommunes& c) {
  ValiderSurfaceExo506(
      c, {1, 2, "L'aire de la surface colorée n'est pas égale à celle de la surface hachurée.",
          "Le périmètre de la surface colorée n'est pas plus grand que celui de la surface hachurée.",
          "Le périmètre de la surface colorée n'est pas plus petit que celui de la surface hachurée."});
}

void ValiderExo507(TdonneesCommunes& c) {
  ValiderSurfaceExo506(c, {2, 1, "Le périmètre de la surface colorée n'est pas égal à celui de la surface hachurée.",
                           "L'aire de la surface colorée n'est pas plus grande que celle de la surface hachurée.",
                           "L'aire de la surface colorée n'est pas plus petite que celle de la surface hachurée."});
}

const TexerciceChapitre lignes[] = {
    {506, 506, EnonceExo506, ValiderExo506},
    {507, 507, EnonceExo507, ValiderExo507},
};

}  // namespace

const TgroupeExercices exercicesSurfacesCh12 = lignes;
