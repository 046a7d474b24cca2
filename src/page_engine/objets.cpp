// Création, valeurs par défaut et destruction d'un objet, d'après la ligne de
// son genre ; sommets d'un polygone.
#include <algorithm>

#include "page_engine/genres.h"

// Builds objects in owning slots, with defaults taken from their genre's row, and bounds polygon
// vertex counts to 0..40.
int NombreSommets(const Tobjet& objet) { return std::clamp(objet.nbSommets, 0, nbMaxSommets); }

bool AjouterSommet(Tobjet& polygone, int indice) {
  if (polygone.nbSommets < 0 || polygone.nbSommets >= nbMaxSommets) return false;
  polygone.nbSommets += 1;
  // Entries start at 1, so the count rises first: from 39, the new vertex lands in entry 40.
  polygone.sommets[polygone.nbSommets] = indice;
  return true;
}

void InitialiserObjet(Tobjet& o) {
  const TgenreObjet& g = GenreObjet(o.genre);
  o.indefini = false;
  o.verrouille = false;
  o.visible = true;
  o.couleur = clNoir;
  o.remplissage = 0;
  o.classe = g.classe;
  o.deplacable = g.deplacable;
  // Runs last so that a genre's own defaults override the common ones above.
  if (g.defauts) g.defauts(o);
}

void CreerObjet(const std::string& nom, int genre, std::unique_ptr<Tobjet>& emplacement) {
  DetruireObjet(emplacement);
  auto objet = std::make_unique<Tobjet>();
  // Must precede InitialiserObjet, which picks the row by genre.
  objet->genre = genre;
  objet->nom = nom;
  InitialiserObjet(*objet);
  emplacement = std::move(objet);
}

void DetruireObjet(std::unique_ptr<Tobjet>& emplacement) { emplacement.reset(); }
