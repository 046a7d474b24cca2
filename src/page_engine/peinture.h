// Peinture d'une zone : rien n'est dessiné quand un objet change ; la zone
// entière est redessinée, depuis ses enregistrements, à chaque peinture de sa
// boîte. Ordre des couches : fond de la boîte, instruments, grille et axes,
// tous les objets sauf les points, puis les points.
//
// Chaque routine existe sous deux formes : l'une dessine sur le canevas de la
// boîte de la zone (rien sans boîte), l'autre sur le canevas qu'on lui donne
// (tampon hors écran, canevas enregistreur des tests).
#pragma once

#include <string>

#include "page_engine/zone.h"
#include "platform/canevas.h"

// La zone entière. Vide la liste des liens de la zone et la rebâtit ; pendant
// la peinture, etatPlume.listeLiensCourante (texte balisé) désigne cette liste. Une zone
// déjà en cours de peinture n'est pas repeinte.
void DessinerZone(Tzone* zone);
void DessinerZone(Tzone* zone, Tcanevas& canevas);

// Le fond : grille polaire, sinon grille triangulaire, sinon quadrillage puis axes et leurs noms.
void DessinerFond(Tzone* zone);
void DessinerFond(Tzone* zone, Tcanevas& canevas);

// L'objet d'indice donné, selon sa classe de dessin ; rien pour un objet
// indéfini ou caché.
void DessinerObjet(Tzone* zone, int indice);
void DessinerObjet(Tzone* zone, Tcanevas& canevas, int indice);

// Un polygone rempli selon son code de remplissage, sans contour.
void DessinerPolygonePlein(Tzone* zone, int indice);
void DessinerPolygonePlein(Tzone* zone, Tcanevas& canevas, int indice);

// Une ligne balisée dont le coin haut gauche est le pixel du point (x, y) de la
// zone décalé de dx largeurs de caractère et dy hauteurs de ligne (cellule de la
// taille donnée), fond du texte transparent. Un texte vide ne dessine rien.
void EcrireTexteZone(const Tzone* zone, const std::string& texte, int taille, double x, double y, double dx,
                     double dy, TCouleur couleur);
void EcrireTexteZone(const Tzone* zone, Tcanevas& canevas, const std::string& texte, int taille, double x,
                     double y, double dx, double dy, TCouleur couleur);
// EcrireTexteZone en taille 11.
void EcrireEtiquette(const Tzone* zone, const std::string& texte, TCouleur couleur, double x, double y, double dx,
                     double dy);
void EcrireEtiquette(const Tzone* zone, Tcanevas& canevas, const std::string& texte, TCouleur couleur, double x,
                     double y, double dx, double dy);
// Une ligne balisée en noir, taille 11, au pixel (px, py).
void EcrireTextePixel(const Tzone* zone, const std::string& texte, double px, double py);
void EcrireTextePixel(const Tzone* zone, Tcanevas& canevas, const std::string& texte, double px, double py);

// Segment entre les pixels de deux points de la zone. Une extrémité très loin
// hors de la boîte est ramenée sur le segment, en réels, avant d'en faire un
// pixel : la direction du trait reste la sienne.
void TracerSegmentZone(const Tzone* zone, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                       int epaisseur);
void TracerSegmentZone(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1,
                       double x2, double y2, int epaisseur);
// Le même, sous le nom qu'emploie le peintre des objets.
void TracerSegmentObjet(const Tzone* zone, TCouleur couleur, int style, double x1, double y1, double x2, double y2,
                        int epaisseur);
void TracerSegmentObjet(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x1, double y1,
                        double x2, double y2, int epaisseur);

// Droite passant par (x0, y0) de direction (dx, dy), tracée d'un bord à l'autre
// de la vue sur son axe principal (x quand |dx| > |dy|, y sinon). Une direction
// nulle ne dessine rien.
void TracerDroite(const Tzone* zone, TCouleur couleur, int style, double x0, double y0, double dx, double dy,
                  int epaisseur);
void TracerDroite(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x0, double y0,
                  double dx, double dy, int epaisseur);
// Demi-droite d'origine (x0, y0) et de direction (dx, dy), sur le même axe que
// TracerDroite, coupée à son origine ; rien quand elle ne rencontre pas la vue.
void TracerDemiDroite(const Tzone* zone, TCouleur couleur, int style, double x0, double y0, double dx, double dy,
                      int epaisseur);
void TracerDemiDroite(const Tzone* zone, Tcanevas& canevas, TCouleur couleur, int style, double x0, double y0,
                      double dx, double dy, int epaisseur);
