// Le programme tel qu'il démarre (l'accueil d'abord, comme ExecuterProgramme),
// qui s'arrête dès que son écran d'accueil est peint et montré : le démarrage
// que mesure bench/demarrage.py, face à une fenêtre vide mesurée de même.
#include "commun/premiere_image.h"
#include "main_window/fenetre_principale.h"
#include "platform/application.h"
#include "platform/controles.h"

int main(int argc, char** argv) {
  Tapplication application(argc, argv);
  TfenetrePrincipale fenetre(Tconstruction::accueilDAbord);
  fenetrePrincipale = &fenetre;
  // La première peinture de l'accueil achevée et montrée, l'instant est noté et
  // le processus s'arrête. L'appel est déposé avant celui que la peinture
  // dépose pour bâtir les pages : il passe le premier.
  auto peindre = fenetre.ZoneFigureAccueil->SurPeinture;
  bool deposee = false;
  fenetre.ZoneFigureAccueil->SurPeinture = [&] {
    if (!deposee) {
      deposee = true;
      fenetre.fiche->PosterAppel(NoterPremiereImageEtArreter);
    }
    if (peindre) peindre();
  };
  fenetre.fiche->Afficher();
  Tapplication::Executer();
  return 1;  // jamais atteint : la première image arrête le processus
}
