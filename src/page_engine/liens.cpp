// Liste des liens cliquables d'une zone.
#include "page_engine/liens.h"

#include <algorithm>

// Keeps a bounded list of clickable rectangles with their target pages: it is emptied, refilled by
// the two add functions, then searched by point.
void ViderLiens(TlisteLiens& liste) {
  liste.nombre = 0;
  liste.couleur = couleurLiensDefaut;
}

int AjouterLien(TlisteLiens& liste, int page, int gauche, int haut, int droite, int bas) {
  if (liste.nombre >= nbMaxLiens) return 0;  // les liens de trop restent dessinés, non cliquables
  ++liste.nombre;
  // Slots start at 1, so the count just raised is also the new link's index.
  liste.liens[liste.nombre] = {gauche, haut, droite, bas, page};
  return liste.nombre;
}

int AjouterLienCode(TlisteLiens& liste, const std::string& code, int gauche, int haut, int droite, int bas) {
  if (liste.nombre >= nbMaxLiens) return 0;
  const int page = NumeroDeLien(code);
  if (page == 0) return 0;
  return AjouterLien(liste, page, gauche, haut, droite, bas);
}

int LienSousPoint(const TlisteLiens& liste, int x, int y) {
  // The cap keeps the scan inside the array even if nombre is too large.
  const int n = std::min(liste.nombre, nbMaxLiens);
  for (int i = 1; i <= n; ++i) {
    const Tlien& l = liste.liens[i];
    if (l.gauche <= x && x <= l.droite && l.haut <= y && y <= l.bas) return l.page;
  }
  return 0;
}
