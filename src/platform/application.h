// L'application : boucle des messages, traitement des événements en attente.
#pragma once

class Tapplication {
 public:
  // Crée l'application graphique (une seule par programme).
  Tapplication(int& argc, char** argv);
  ~Tapplication();
  Tapplication(const Tapplication&) = delete;
  Tapplication& operator=(const Tapplication&) = delete;
  // Boucle des messages jusqu'à la fermeture de la dernière fiche ; code de sortie.
  static int Executer();
  // Met fin à la boucle des messages, qui rend ce code.
  static void Terminer(int code);
  // Arrête le processus aussitôt, du code donné, sans défaire fenêtres et objets :
  // le programme n'a rien à écrire, le système rend la mémoire d'un coup.
  [[noreturn]] static void ArreterProcessus(int code);
  // Traite les événements en attente (minuteries exclues des tests : voir Battre).
  static void TraiterMessages();
  static bool Existe();
};
