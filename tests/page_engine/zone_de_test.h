// Une zone sur une boîte de dessin d'une fenêtre hors écran, et de quoi y
// poser des objets sans passer par les créateurs.
#pragma once

#include <string>

#include "page_engine/objets.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

struct TzoneDeTest {
  Tfenetre fenetre{"FenetreTest"};
  TboiteDessin* boite = new TboiteDessin(&fenetre, "BoiteTest");  // possédée par la fenêtre
  Tzone* zone = nullptr;

  explicit TzoneDeTest(int largeur = 400, int hauteur = 300) {
    fenetre.DefinirLimites(0, 0, largeur + 20, hauteur + 20);
    boite->DefinirLimites(0, 0, largeur, hauteur);
    CreerZone(boite, largeur, hauteur, zone);
  }
  ~TzoneDeTest() { LibererZone(zone); }

  Tobjet& Point(const std::string& nom, double x, double y) {
    Tobjet* o = AjouterObjet(zone, nom, genrePoint);
    o->x = x;
    o->y = y;
    return *o;
  }
  // Un objet dépendant : remplir ses champs, puis Calculer().
  Tobjet& Ajouter(const std::string& nom, int genre) { return *AjouterObjet(zone, nom, genre); }
  Tobjet& Calculer() {
    CalculerObjet(zone, zone->nbObjets);
    return *Objet(zone, zone->nbObjets);
  }
  int I(const std::string& nom) const { return IndiceObjet(zone, nom); }
  // Une droite (AB) calculée.
  Tobjet& Droite(const std::string& nom, const std::string& a, const std::string& b) {
    Tobjet& d = Ajouter(nom, genreDroite);
    d.indice1 = I(a);
    d.indice2 = I(b);
    return Calculer();
  }
  // Un cercle de centre c passant par p, calculé.
  Tobjet& Cercle(const std::string& nom, const std::string& c, const std::string& p) {
    Tobjet& k = Ajouter(nom, genreCercle);
    k.indiceCentre = I(c);
    k.indicePoint = I(p);
    return Calculer();
  }
};
