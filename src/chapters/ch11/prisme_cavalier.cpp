// Chapitre 11, dessiner un prisme droit en cavalière (475 à
// 480) : la base cachée et une arête latérale sont données ; l'élève glisse
// les sommets de la base visible (un polygone) et des segments tout faits sur
// les autres arêtes latérales, pleins sur les visibles, pointillés sur les
// cachées. Une figure se lit dans un court texte de données.
#include <algorithm>
#include <cmath>
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/segments_glisses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/balisage.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

// Le drapeau du verdict de la base : après ceux des sommets (9 au plus).
constexpr int drapeauBase = 10;
constexpr int maxSommetsCaches = 9;

// Les champs d'un texte de données, séparés par « ; », lus de gauche à droite.
struct TlecteurFigure {
  std::string reste;
  std::string CouperJeton() {
    TtexteCourt<longueurTexteCourt> jeton;
    ExtraireChamp(reste, ';', jeton);
    return jeton.str();
  }
  double LireEntier() { return std::nearbyint(TexteEnReel(CouperJeton())); }
  bool LireVisible() { return CouperJeton() == "V"; }
};

// Le numéro de la figure, le nombre de sommets de la base cachée après A0 et
// les données : A0, B0, puis chaque Ai suivi de « V » quand son arête latérale
// se voit.
struct TfigurePrisme {
  int exercice;
  int figure;
  int n;
  const char* donnees;
};

const TfigurePrisme figures[] = {
    {475, 1, 3, "0;4;-4;-2;6;4;V;3;1;C;0;1;C"},
    {476, 2, 3, "-1;-4;-1;3;0;-2;C;3;-2;C;4;-4;V"},
    {477, 3, 5, "4;6;-3;-3;9;6;V;9;4;V;10;4;V;11;2;V;4;2;C"},
    {478, 4, 5, "-3;-4;-3;6;0;-2;C;4;-2;C;5;-4;V;2;-6;V;-2;-6;V"},
    {479, 5, 7, "8;-2;8;8;4;-8;V;3;-7;V;-5;-7;V;-8;-8;V;-4;-2;C;-3;-4;C;5;-4;C"},
    {480, 6, 9, "0;7;-8;-1;2;7;V;2;5;V;4;5;V;4;3;V;8;3;V;8;0;V;2;0;C;2;2;C;0;2;C"},
};

void AjouterSommetCache(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPoint(z, nom, clNoir, x, y, 0, 0);
  ChangerEtiquette(z, nom, "");
  CacherObjet(z, nom);
}

// La liste « L0 L1 ... Ln » des sommets d'un polygone.
std::string ListeSommets(char lettre, int n) {
  std::string liste;
  for (int i = 0; i <= n; ++i) liste += (i ? " " : "") + NomNumeroteCh11(lettre, i);
  return liste;
}

void EnonceExo475(TdonneesCommunes& c, int figure, int n, const std::string& donnees) {
  n = std::clamp(n, 1, maxSommetsCaches);
  DefinirExercice(c, "Représenter un prisme droit - Figure " + std::to_string(figure), 1, n, 1111);
  c.texteSolution.clear();
  EncadrerEnonce(c, 42.5, 4.5);
  EcrireLignesEnonce(c, {{2, "La base cachée et une arête latérale d'un prisme droit"},
                         {3, "sont placées. Placer la base visible (polygone)."},
                         {4, "Placer les autres arêtes latérales (segments)."}});
  PlacerQuadrillageSansAxes(c, 2.1, 1.3);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  TlecteurFigure lecteur{donnees};
  const double xA0 = lecteur.LireEntier(), yA0 = lecteur.LireEntier();
  AjouterSommetCache(z, "A0", xA0, yA0);
  const double xB0 = lecteur.LireEntier(), yB0 = lecteur.LireEntier();
  AjouterSommetCache(z, "B0", xB0, yB0);
  z->valeurs[1] = n;
  z->valeurs[2] = 0;
  for (int i = 1; i <= n; ++i) {
    const double x = lecteur.LireEntier(), y = lecteur.LireEntier();
    AjouterSommetCache(z, NomNumeroteCh11('A', i), x, y);
    z->drapeaux[i] = lecteur.LireVisible();
    if (z->drapeaux[i]) ++z->valeurs[2];
    AjouterQuatriemeSommet(z, NomNumeroteCh11('B', i), "A0", NomNumeroteCh11('A', i), "B0", 0, 0, clNoir);
    CacherObjet(z, NomNumeroteCh11('B', i));
  }
  AjouterSegmentStyle(z, "A0", "B0", clNoir, styleTraitPlein, 2);
  // Une arête de la base cachée se voit quand ses deux bouts se voient (A0 se voit).
  TracerSegmentNumeroteCh11(z, 'A', 'A', 0, 1, z->drapeaux[1]);
  for (int i = 1; i < n; ++i) TracerSegmentNumeroteCh11(z, 'A', 'A', i, i + 1, z->drapeaux[i] && z->drapeaux[i + 1]);
  TracerSegmentNumeroteCh11(z, 'A', 'A', 0, n, z->drapeaux[n]);
  AjouterSegmentsGlissesCh11(z, n, z->valeurs[2]);
  for (int j = 0; j <= n; ++j) {
    const double x = j == 0 ? -13 : j == 1 ? -13 : -10 - j % 2;
    const double y = j == 0 ? -1 : j == 1 ? -9 : j - 11;
    const std::string nom = NomNumeroteCh11('C', j);
    AjouterPointGrille(z, nom, couleurPointMobile, x, y, -13, 13, 1, -10, 10, 1, 0, 0);
    ChangerEtiquette(z, nom, "");
  }
  AjouterPolygone(z, "p2", ListeSommets('B', n), clNoir);
  CacherObjet(z, "p2");
  AjouterPolygone(z, "p3", ListeSommets('C', n), clNoir);
  ChangerEpaisseur(z, "p3", 2);
}

void EnonceFigure(TdonneesCommunes& c) {
  for (const TfigurePrisme& f : figures)
    if (f.exercice == c.exercice) return EnonceExo475(c, f.figure, f.n, f.donnees);
}

void ValiderExo475(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const int n = std::clamp(z->valeurs[1], 1, maxSommetsCaches);
  const int pleins = std::clamp(z->valeurs[2], 0, n);
  z->drapeaux[drapeauBase] = MemePolygone(z, "p2", "p3");
  z->valeurs[4] = 0;
  z->valeurs[5] = 0;
  // Un segment plein ne couvre qu'une arête visible, un pointillé qu'une cachée.
  for (int i = 1; i <= n; ++i) {
    const std::string a = NomNumeroteCh11('A', i), b = NomNumeroteCh11('B', i);
    if (z->drapeaux[i]) {
      if (!SegmentPoseCh11(z, a, b, 1, pleins)) ++z->valeurs[4];
    } else if (!SegmentPoseCh11(z, a, b, pleins + 1, n)) {
      ++z->valeurs[5];
    }
  }
  if (z->drapeaux[drapeauBase] && z->valeurs[4] == 0 && z->valeurs[5] == 0) {
    c.texteSolution = "Le prisme droit est correctement représenté.";
    AccepterReponse(c);
    return;
  }
  if (!z->drapeaux[drapeauBase]) AjouterLigneSolution(c, "La base visible est mal représentée.");
  if (z->valeurs[4] == 1) AjouterLigneSolution(c, "Une arête latérale visible est mal représentée.");
  if (z->valeurs[4] > 1) AjouterLigneSolution(c, "Plusieurs arêtes latérales visibles sont mal représentées.");
  if (z->valeurs[5] == 1) AjouterLigneSolution(c, "Une arête latérale cachée est mal représentée.");
  if (z->valeurs[5] > 1) AjouterLigneSolution(c, "Plusieurs arêtes latérales cachées sont mal représentées.");
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {475, 480, EnonceFigure, ValiderExo475},
};

}  // namespace

const TgroupeExercices exercicesPrismeCavalierCh11 = lignes;
