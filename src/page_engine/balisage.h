// Texte balisé : une ligne de texte où « $ » suivi d'un caractère change la
// couleur, le style, la police ou la taille, ou dessine une construction
// (exposant, indice, fraction, racine, chapeau d'angle, vecteur, système avec
// accolade, lien cliquable, caractère de la police Symbol, petits dessins).
// Un appel dessine une seule ligne ; rien ne coupe les lignes.
//
// Aussi : l'écrivain à pas fixe des opérations posées (Courier New 11, cellules
// de 8 x 15, « $$ » passe à la ligne), l'écriture sans balises avec ses croix,
// la lecture de la source d'un système, et la fraction balisée de deux réels.
#pragma once

#include <string>

#include "page_engine/liens.h"
#include "page_engine/tableaux.h"
#include "platform/canevas.h"

// L'état de la plume, que partagent une ligne et les parties qu'elle dessine
// par des appels imbriqués (exposant, racine, termes d'une fraction, lignes
// d'un système). Qui le change le remet comme il l'a trouvé, à toute sortie.
struct TetatPlume {
  // Posé pendant le dessin des deux termes d'une fraction « $F » : l'appel
  // imbriqué garde alors la police telle quelle et baisse ses croix d'un pixel.
  bool partieFraction = false;
  // Posé pendant le dessin de toute partie imbriquée : l'échange des signes
  // moins a déjà été fait par l'appel englobant.
  bool partieImbriquee = false;
  // Liste des liens de la zone en cours de peinture (TliensDePeinture la pose
  // pour la durée de la peinture) ; nulle à tout autre moment : un « $L » n'y
  // enregistre alors rien.
  TlisteLiens* listeLiensCourante = nullptr;
  // Appels imbriqués en cours : au-delà de 16, une partie n'est plus dessinée.
  int profondeur = 0;
};
extern TetatPlume etatPlume;

// Pose la liste des liens d'une zone le temps d'une peinture, et remet la
// précédente à la fin, même quand un peintre sort par une exception.
class TliensDePeinture {
 public:
  explicit TliensDePeinture(TlisteLiens* liste) : precedente_(etatPlume.listeLiensCourante) {
    etatPlume.listeLiensCourante = liste;
  }
  ~TliensDePeinture() { etatPlume.listeLiensCourante = precedente_; }
  TliensDePeinture(const TliensDePeinture&) = delete;
  TliensDePeinture& operator=(const TliensDePeinture&) = delete;

 private:
  TlisteLiens* precedente_;
};

constexpr int nbMaxLignesSysteme = 4;
constexpr std::size_t longueurMaxSourceSysteme = 255;
constexpr std::size_t longueurMaxTexteFixe = 255;

// Source lue d'un système d'équations (« $s ») : lignes balisées, position du
// haut de chacune et demi-hauteur de l'accolade, en hauteurs de ligne.
struct TsystemeAdessiner {
  unsigned char nbLignes = 0;
  std::string source;  // ce qui reste à lire, champ après champ
  Ttableau<TtexteCourt<longueurTexteCourt>, 1, nbMaxLignesSysteme> lignes;
  Ttableau<double, 1, nbMaxLignesSysteme> positions;
  double demiHauteur = 0;
};

// Dessine une ligne balisée dont le coin haut gauche est (x, y) ; rend dans x
// l'abscisse qui suit la dernière chose dessinée. Style 12 italique, 13 gras,
// 14 gras italique, tout autre normal ; taille en points.
void EcrireLigne(Tcanevas& canevas, const std::string& texte, double& x, double y, TCouleur couleur,
                 int codeStyle, int taille);

// Texte sans balises dans la police du canevas, chaque « * » en croix de trois
// espaces de large.
void EcrireTexteSimple(Tcanevas& canevas, int x, int y, const std::string& texte);
int LargeurTexteSimple(Tcanevas& canevas, const std::string& texte);

// Courier New 11 sur une grille de cellules fixes : « $$ » nouvelle ligne,
// « ~ » le caractère suivant en Symbol, « * » une croix, « $P » pourpre.
// Textes de 255 caractères au plus.
void EcrireTexteFixe(Tcanevas& canevas, const std::string& texte, TCouleur couleur, double x, double y);

// Coupe de la source le champ qui précède le premier séparateur rencontré hors
// de parenthèses, et ce séparateur ; sans séparateur, le champ est toute la
// source, qui reste telle quelle (son dernier champ se relit).
void ExtraireChamp(std::string& source, char separateur, TtexteCourt<longueurTexteCourt>& champ);

// Lecture de la source d'un système : champs séparés par « \ » (un « \ » entre
// parenthèses ne sépare pas).
void ExtraireChampSysteme(TsystemeAdessiner& systeme, TtexteCourt<longueurTexteCourt>& champ);
double ExtraireNombreSysteme(TsystemeAdessiner& systeme);
// Nombre de lignes (ramené à 0..4), demi-hauteur, positions, puis les lignes.
void LireSysteme(TsystemeAdessiner& systeme);

// « $F » + numérateur + « ; » + dénominateur + « ; », le plus court complété
// d'espaces à gauche (écriture avec un point).
std::string TexteFractionReels(double numerateur, double denominateur);
