// Création, valeurs par défaut et destruction des objets d'une zone.
#include "page_engine/objets.h"

#include <algorithm>

#include "page_engine/zone.h"

namespace {

int ClasseDuGenre(int genre) {
  switch (genre) {
    case genrePoint:
    case genrePointSurDroite:
    case genreIntersection:
    case genrePointRepere:
    case genreRotation:
    case genreReport:
    case genreSymetriqueAxial:
    case genreCurseur:
    case genreIntersectionCercles:
    case genreMesureLongueur:
    case genrePointGrille:
    case genreMesureAngle:
    case genrePointTournant:
    case genreIntersectionDroiteCercle:
    case genreSimilitude:
      return classePoint;
    case genreTexte: return classeTexte;
    case genreSegment: return classeSegment;
    case genreDemiDroite: return classeDemiDroite;
    case genreCercle: return classeCercle;
    case genreCadre: return classeCadre;
    case genreOperation: return classeOperation;
    case genreDroite:
    case genrePerpendiculaire:
    case genreMediatrice:
    case genreParallele:
      return classeDroite;
    case genrePolygone: return classePolygone;
    case genreImage: return classeImage;
    case genreArc: return classeArc;
    case genrePrismeGrille: return classePrismeGrille;
    case genreImageInterne: return classeImageInterne;
    case genreCote: return classeCote;
    case genreTableau: return classeTableau;
    case genreDiagramme: return classeDiagramme;
    case genreEllipse: return classeEllipse;
    case genreBlocSolides: return classeBlocSolides;
    case genreGrilleCases: return classeGrilleCases;
    default: return 0;  // aucun objet de ce genre : aucun peintre
  }
}

void DefautsPoint(Tobjet& o, bool deplacable) {
  o.deplacable = deplacable;
  o.etiquette = o.nom.str();
  o.dxEtiquette = 0;
  o.dyEtiquette = 0;
  o.epaisseur = 5;
  o.taillePolice = 11;
}

}  // namespace

int NombreSommets(const Tobjet& objet) { return std::clamp(objet.nbSommets, 0, nbMaxSommets); }

bool AjouterSommet(Tobjet& polygone, int indice) {
  if (polygone.nbSommets < 0 || polygone.nbSommets >= nbMaxSommets) return false;
  polygone.nbSommets += 1;
  polygone.sommets[polygone.nbSommets] = indice;
  return true;
}

void InitialiserObjet(Tobjet& o) {
  o.indefini = false;
  o.deplacable = false;
  o.verrouille = false;
  o.visible = true;
  o.couleur = 0;
  o.remplissage = 0;
  o.classe = ClasseDuGenre(o.genre);
  switch (o.genre) {
    case genrePoint:
    case genrePointGrille:
      DefautsPoint(o, true);
      break;
    case genrePointSurDroite:
    case genreIntersection:
    case genrePointRepere:
    case genreRotation:
    case genreReport:
    case genreSymetriqueAxial:
    case genreCurseur:
    case genreIntersectionCercles:
    case genreMesureLongueur:
    case genreMesureAngle:
    case genrePointTournant:
    case genreIntersectionDroiteCercle:
    case genreSimilitude:
      DefautsPoint(o, false);
      break;
    case genreTexte:
      o.texte.clear();
      o.afficher = true;
      break;
    case genreSegment:
    case genrePolygone:
      o.styleTrait = 1;  // trait plein
      break;
    case genreDemiDroite:
    case genreCercle:
    case genreDroite:
    case genrePerpendiculaire:
    case genreArc:
    case genreMediatrice:
    case genreParallele:
      o.styleTrait = 1;
      o.epaisseur = 1;
      break;
    case genrePrismeGrille:  // les valeurs par défaut de leurs enregistrements
      o.prisme = std::make_unique<TobjetPrisme>();
      break;
    case genreGrilleCases:
      o.grilleCases = std::make_unique<TobjetGrilleCases>();
      break;
    default:
      break;
  }
}

void CreerObjet(const std::string& nom, int genre, std::unique_ptr<Tobjet>& emplacement) {
  DetruireObjet(emplacement);
  auto objet = std::make_unique<Tobjet>();
  objet->genre = genre;
  objet->nom = nom;
  // L'enregistrement propre du genre (prisme et damier : InitialiserObjet) ;
  // une image reçoit une image neuve, vide.
  switch (genre) {
    case genreTableau: objet->tableau = std::make_unique<TobjetTableau>(); break;
    case genreDiagramme: objet->diagramme = std::make_unique<TobjetDiagramme>(); break;
    case genreBlocSolides: objet->blocSolides = std::make_unique<TobjetBlocSolides>(); break;
    case genreImage: objet->image = Timage(); break;
    default: break;
  }
  InitialiserObjet(*objet);
  emplacement = std::move(objet);
}

void DetruireObjet(std::unique_ptr<Tobjet>& emplacement) { emplacement.reset(); }

Tobjet* AjouterObjet(Tzone* zone, const std::string& nom, int genre) {
  if (!zone || zone->nbObjets >= nbMaxObjets || zone->nbObjets < 0) return nullptr;
  zone->nbObjets += 1;
  CreerObjet(nom, genre, zone->objets[zone->nbObjets]);
  return zone->objets[zone->nbObjets].get();
}
