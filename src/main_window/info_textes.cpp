// Les textes de la fenêtre d'information, rangés en une table : pour chaque
// note, ses numéros, sa taille, son en-tête et ses lignes. Le bilan seul
// calcule ses lignes.
#include "main_window/info_textes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "page_engine/balisage.h"
#include "page_engine/cadres.h"
#include "page_engine/couleurs.h"
#include "exercise_engine/donnees_communes.h"
#include "main_window/info.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"

Tcanevas* canevasInfo = nullptr;

namespace {

struct TligneInfo {
  double ligne;
  std::string texte;
};

struct TnoteInfo {
  std::vector<int> numeros;
  double colonnes, lignes;  // taille de la fenêtre
  bool entete;              // l'en-tête « Info » au-dessus du texte
  double colonne;           // colonne de toutes les lignes
  std::vector<TligneInfo> texte;
};

const TnoteInfo notes[] = {
    {{infoAPropos},
     61,
     20,
     false,
     4,
     {
         {1.83, "$g$H$bÀ propos"},
         {3, "$g$KMathématiques, classe de cinquième"},
         {4.2, "$nLe compagnon du manuel, au fil de ses treize chapitres :"},
         {5.4, "$n  $- les pages du cours, avec leurs liens ;"},
         {6.4, "$n  $- près de 580 exercices, corrigés et notés à l'écran ;"},
         {7.4, "$n  $- des figures animées, à suivre pas à pas ;"},
         {8.4, "$n  $- un index des mots du cours, par thème ou par lettre."},
         {9.9, "$nLa réponse se tape ou se clique dans la page ; elle est lue,"},
         {10.9, "$njugée et expliquée, puis la solution s'affiche."},
         {12.1, "$nLe bouton « Bilan » des exercices donne le score de la séance ;"},
         {13.1, "$nrien n'est gardé d'une séance à l'autre."},
         {14.6, "$iTextes, figures, images et sons : l'équipe du programme."},
         {16.5, "$g$KUn clic ferme cette fenêtre."},
     }},
    {{infoBilan}, 38, 11, false, 4, {}},
    {{2007, 2531, 2846, 2857},
     46,
     8.5,
     true,
     2,
     {
         {2.5, "La troncature au centième de 9,354 est : 9,35."},
         {3.5, "La troncature au centième de 0,725 est : 0,72."},
         {4.5, "L'arrondi au centième de 9,354 est : 9,35."},
         {5.5, "L'arrondi au centième de 0,725 est : 0,73."},
         // « $- » : un trait d'union, le « - » seul serait un signe moins.
         {6.5, "On arrondit au$-dessus si le chiffre suivant va de 5 à 9."},
     }},
    {{2595, 2715, 2859},
     39,
     10.5,
     true,
     2,
     {
         {2.5, "Le mot $g$M1numérateur$D1$N vient du mot $g$M1nombre$D1$N."},
         {3.5, "Le mot $g$M1dénominateur$D1$N vient du mot $g$M1nom$D1$N."},
         {4.8, "Dans la fraction deux tiers ( $F2;3; ),"},
         {6.1, "- deux est le nombre (numérateur)"},
         {7.1, "- tiers est le nom (dénominateur)"},
         {8.4, "A mémoriser : $F  numérateur;dénominateur;"},
     }},
    {{2699},
     34,
     8.5,
     true,
     2,
     {
         {2.5, "Lorsqu'on multiplie un nombre"},
         {3.5, "entier a par un nombre entier, on"},
         {4.5, "obtient un multiple de a."},
         {5.5, "Exemple : 21 est un multiple de 7, car"},
         {6.5, "21 = 7*3 et 3 est un nombre entier."},
     }},
    {{infoOutils},
     42,
     13.5,
     true,
     4,
     {
         {2, "$nActions possibles sur un outil de dessin :"},
         {3, "$n  $- déplacer l'outil (disque central coloré)"},
         {4, "$n  $- tourner l'outil (droite rouge)"},
         {5, "$n  $- changer le rayon du cercle"},
         {6, "$n  $- faire glisser la perpendiculaire"},
         {7, "$n  $- faire tourner la droite de visée angulaire"},
         {8.5, "Une droite est graduée tous les 2 mm."},
         {9.5, "Un cercle est gradué tous les 2°."},
         {11, "L'option \"Rayons des outils liés\" permet"},
         {12, "d'assurer l'égalité des rayons des compas."},
     }},
};

// Tout autre numéro.
const TnoteInfo noteAFaire{{}, 20, 2.5, true, 0, {{1.5, "Définition à faire"}}};

const TnoteInfo& NoteInfo(int numero) {
  for (const TnoteInfo& note : notes)
    for (int n : note.numeros)
      if (n == numero) return note;
  return noteAFaire;
}

void EcrireLignes(const TnoteInfo& note) {
  for (const TligneInfo& l : note.texte) EcrireInfo(l.texte, note.colonne, l.ligne);
}

// Les lignes du bilan, d'après les compteurs de la séance.
std::vector<TligneInfo> LignesBilan(const TdonneesCommunes& c) {
  std::vector<TligneInfo> l = {
      {1.83, "$g$H$bBilan"},
      {3, "$nNombre d'exercices abordés : " + ReelEnTexte(c.nbExercicesAbordes)},
      {4, "$nNombre d'exercices traités : " + ReelEnTexte(c.nbExercicesTraites)},
      {5, "$nNombre de solutions demandées : " + ReelEnTexte(c.nbSolutionsDemandees)},
      {7, "$nNombre de points obtenus : " + ReelEnTexte(c.pointsTotal) + " / " + ReelEnTexte(c.baremeTotal)},
  };
  if (c.baremeTotal > 0) {
    // Produit entier (sur 64 bits : il ne déborde pas), quotient réel, moitiés au pair.
    const double pourcentage = double(100LL * c.pointsTotal) / c.baremeTotal;
    l.push_back({8, "$nPourcentage de réussite : " + ReelEnTexte(ArrondiEntier(pourcentage)) + " %"});
  }
  return l;
}

constexpr double colonneBilan = 4;

// Le bandeau « Info » : un cadre blanc bordé de rouge et son onglet jaune.
void DessinerEntete(Tcanevas& canevas, double largeur, double hauteur) {
  constexpr TCouleur rouge{254}, jaune{0x41EBFD};
  RemplirRectangle(canevas, clBlanc, 15, 21, largeur - 15, hauteur - 15);
  TracerRectangle(canevas, 1, rouge, 15, 21, largeur - 15, hauteur - 15);
  RemplirRectangle(canevas, jaune, largeur / 2 - 40, 15, largeur / 2 + 40, 27);
  double x = largeur / 2 - 15;
  EcrireLigne(canevas, "$g$HInfo", x, 5, rouge, 0, 12);
}

// Un cadre ombré, blanc, surmonté d'un onglet de sa couleur, où s'écrit le titre.
void DessinerCadreOnglet(TCouleur couleur, double droite, double bas, double finOnglet) {
  TracerRectangleOmbre(*canevasInfo, clBlanc, couleur, 29, 32, droite, bas);
  RemplirRectangle(*canevasInfo, couleur, 29, 23, finOnglet, 44);
}

// Les tailles des notes sont comptées pour d'autres polices que les nôtres :
// une note s'élargit pour que son cadre tienne sa plus longue ligne avec la
// marge des cadres. Le cadre de l'en-tête finit 15 pixels avant le bord de la
// fenêtre, celui de l'à-propos et du bilan 33 pixels avant.
constexpr double bordCadreEntete = 15;
constexpr double bordCadreOnglet = 33;

double LargeurPourLignes(const std::vector<TligneInfo>& lignes, double colonne, double bord) {
  double largeur = 0;
  for (const TligneInfo& l : lignes)
    if (!l.texte.empty())
      largeur = std::max(largeur, FinEncreLigne(l.texte, 8 * colonne + 10, 0, 11) + margeTexteCadre + 3 + bord);
  return largeur;
}

}  // namespace

void TaillerInfo(double colonnes, double lignes) {
  if (!donneesCommunes) return;
  donneesCommunes->largeurInfo = ArrondiEntier(8 * colonnes);
  donneesCommunes->hauteurInfo = ArrondiEntier(18 * lignes);
}

void TaillerInfoNumero(int numero) {
  const TnoteInfo& note = NoteInfo(numero);
  TaillerInfo(note.colonnes, note.lignes);
  if (!donneesCommunes) return;
  const bool bilan = numero == infoBilan;
  const double bord = note.entete ? bordCadreEntete : bordCadreOnglet;
  const double mesuree = bilan ? LargeurPourLignes(LignesBilan(*donneesCommunes), colonneBilan, bord)
                               : LargeurPourLignes(note.texte, note.colonne, bord);
  donneesCommunes->largeurInfo = std::max(donneesCommunes->largeurInfo, int(std::ceil(mesuree)));
}

void EcrireInfo(const std::string& texte, double colonne, double ligne) {
  if (!canevasInfo) return;
  double x = 8 * colonne + 10;
  EcrireLigne(*canevasInfo, texte, x, 18 * (ligne - 0.5), clNoir, 0, 11);
}

void EcrireInfoLigne(const std::string& texte, double ligne) { EcrireInfo(texte, 0, ligne); }

// Le cadre à onglet finit 33 pixels avant le bord droit de la fenêtre (455 sur
// 488, 271 sur 304, aux tailles d'origine).
void AfficherAPropos() {
  if (!canevasInfo || !donneesCommunes) return;
  DessinerCadreOnglet(couleurSommaire, donneesCommunes->largeurInfo - bordCadreOnglet, 330, 118);
  EcrireLignes(NoteInfo(infoAPropos));
}

void AfficherBilan() {
  if (!canevasInfo || !donneesCommunes) return;
  DessinerCadreOnglet(couleurExercices, donneesCommunes->largeurInfo - bordCadreOnglet, 163, 92);
  for (const TligneInfo& l : LignesBilan(*donneesCommunes)) EcrireInfo(l.texte, colonneBilan, l.ligne);
}

void AfficherAideOutils() { EcrireLignes(NoteInfo(infoOutils)); }

void DessinerInfo(Tcanevas& canevas, int numero) {
  canevasInfo = &canevas;
  const TnoteInfo& note = NoteInfo(numero);
  if (note.entete && donneesCommunes)
    DessinerEntete(canevas, donneesCommunes->largeurInfo, donneesCommunes->hauteurInfo);
  if (numero == infoAPropos) AfficherAPropos();
  else if (numero == infoBilan) AfficherBilan();
  else if (numero == infoOutils) AfficherAideOutils();
  else EcrireLignes(note);
  canevasInfo = nullptr;
}
