// Les genres d'objets : une ligne par genre dans une seule table (classe de
// dessin, famille, déplaçable d'emblée, valeurs par défaut, références et règle
// de calcul), que lisent la création, les valeurs par défaut, le calcul des
// objets dépendants et les créateurs. Ajouter un genre, c'est ajouter sa ligne.
//
// Et les routines sur un objet seul : création, valeurs par défaut,
// destruction, sommets d'un polygone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "page_engine/objets.h"

struct Tzone;

// Ce qu'est un objet pour ceux qui le désignent : les constructions lisent la
// position d'un point, le point et la direction d'une droite, le centre et le
// rayon d'un cercle.
enum class Tfamille : uint8_t { aucune, point, droite, cercle };

// Une référence d'un genre construit : le champ qui garde l'indice de l'objet
// désigné, et la famille qu'il doit avoir.
struct Treference {
  int Tobjet::*indice = nullptr;
  Tfamille famille = Tfamille::aucune;
};

constexpr int nbMaxReferences = 4;

// Les objets qu'un objet construit désigne, dans l'ordre de sa ligne : tous
// existent, ont été créés avant lui et sont définis. Un polygone, dont les
// sommets ne sont pas des références de sa ligne, lit ses sommets par Objet.
struct Tantecedents {
  const Tzone* zone = nullptr;
  int indice = 0;  // l'objet calculé
  const Tobjet* references[nbMaxReferences] = {};
  const Tobjet& operator[](int k) const { return *references[k]; }
  // L'objet d'indice donné s'il a été créé avant l'objet calculé ; nullptr sinon.
  const Tobjet* Objet(int i) const;
};

// La ligne d'un genre.
struct TgenreObjet {
  int genre = 0;
  int classe = 0;  // 0 : aucun peintre
  Tfamille famille = Tfamille::aucune;
  bool deplacable = false;  // d'emblée ; les créateurs peuvent en décider autrement
  // Les valeurs par défaut propres au genre (après celles de tous les objets) ;
  // nullptr : aucune.
  void (*defauts)(Tobjet& objet) = nullptr;
  int nbReferences = 0;
  Treference references[nbMaxReferences] = {};
  // La règle de calcul, appelée quand toutes les références sont définies, sur
  // un objet remis défini ; elle peut le déclarer indéfini. nullptr : genre
  // sans règle, que le calcul ne touche pas.
  void (*calculer)(Tobjet& objet, const Tantecedents& antecedents) = nullptr;
};

// La ligne du genre ; celle d'un code sans objet (0, 2, 35, 37 à 44, hors de
// 0..46) n'a ni classe, ni famille, ni règle.
const TgenreObjet& GenreObjet(int genre);
Tfamille FamilleDe(const Tobjet& objet);

// Genres de la famille des droites (point et direction unitaire).
bool EstDroite(int genre);

// Nombre de sommets utilisables d'un polygone (0 à 40).
int NombreSommets(const Tobjet& objet);
// Ajoute un sommet (indice d'objet) au polygone ; refusé (faux) au-delà de 40.
bool AjouterSommet(Tobjet& polygone, int indice);

// Détruit l'objet de l'emplacement s'il y en a un, crée un objet neuf du genre
// donné, sous les 20 premiers caractères du nom, avec ses valeurs par défaut.
void CreerObjet(const std::string& nom, int genre, std::unique_ptr<Tobjet>& emplacement);
// Valeurs par défaut d'un objet neuf, selon son genre.
void InitialiserObjet(Tobjet& objet);
// Libère l'objet de l'emplacement et vide l'emplacement.
void DetruireObjet(std::unique_ptr<Tobjet>& emplacement);
