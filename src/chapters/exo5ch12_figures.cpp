// Chapitre 12 : pièces de figure communes.
#include "chapters/exo5ch12_figures.h"

#include "page_engine/createurs.h"

// Both helpers create an object under a name, then adjust it through that name: the point is
// hidden, the midpoint gets thickness 0.
void PointCacheCh12(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPoint(z, nom, clNoir, x, y, 0, 0);
  CacherObjet(z, nom);
}

void MesureAuMilieuCh12(Tzone* z, const std::string& texte, const std::string& a, const std::string& b, double dx,
                    double dy) {
  AjouterMilieu(z, texte, a, b, dx, dy, clNoir);
  ChangerEpaisseur(z, texte, 0);
}
