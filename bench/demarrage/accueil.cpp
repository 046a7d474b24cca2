// Le programme tel qu'il démarre, qui s'arrête dès que son écran d'accueil est
// peint : le démarrage que mesure bench/demarrage.py, face à une fenêtre vide.
#include "main_window/fenetre_principale.h"
#include "platform/application.h"
#include "platform/controles.h"

int main(int argc, char** argv) {
  Tapplication application(argc, argv);
  TfenetrePrincipale fenetre;
  fenetrePrincipale = &fenetre;
  // La première peinture de l'accueil faite, la boucle finit ce qu'elle a en
  // cours (le reste de la fenêtre) puis s'arrête.
  Tminuterie arret("ArretMesure");
  arret.DefinirIntervalle(0);
  arret.SurMinuterie = [] { Tapplication::Terminer(0); };
  auto peindre = fenetre.ZoneFigureAccueil->SurPeinture;
  fenetre.ZoneFigureAccueil->SurPeinture = [&] {
    if (peindre) peindre();
    arret.DefinirActive(true);
  };
  fenetre.fiche->Afficher();
  // Comme le programme : la boucle finie, le processus s'arrête sans rien défaire.
  Tapplication::ArreterProcessus(Tapplication::Executer());
}
