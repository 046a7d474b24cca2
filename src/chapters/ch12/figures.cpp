// Chapitre 12 : pièces de figure communes.
#include "chapters/ch12/figures.h"

#include "page_engine/constructions.h"
#include "page_engine/createurs.h"

// Adds reusable drawing pieces to a zone: captions at segment midpoints and a grid of unit squares
// resting on hidden points.
void MesureAuMilieuCh12(Tzone* z, const std::string& texte, const std::string& a, const std::string& b, double dx,
                    double dy) {
  AjouterMilieu(z, texte, a, b, dx, dy, clNoir);
  ChangerEpaisseur(z, texte, 0);
}

void MesureNommeeCh12(Tzone* z, const std::string& nom, const std::string& texte, const std::string& a,
                      const std::string& b, double dx, double dy) {
  // The midpoint is created under nom, so the caption can then be replaced by looking up that same
  // name.
  MesureAuMilieuCh12(z, nom, a, b, dx, dy);
  ChangerEtiquette(z, nom, texte);
}

void ReseauCarreauxCh12(Tzone* z, double coin, int n, TCouleur couleur) {
  AjouterPetitPoint(z, "q0", clNoir, coin, coin, 0, 0);
  AjouterPetitPoint(z, "q1", clNoir, coin, coin + 1, 0, 0);
  AjouterPetitPoint(z, "q2", clNoir, coin + 1, coin, 0, 0);
  // Hidden, not removed, because the grid is built on them.
  CacherObjets(z, {"q0", "q1", "q2"});
  AjouterReseau(z, "q", "q0", "q1", "q2", n, n, couleur);
}
