// Fabrique les sons du programme, en WAV PCM 16 bits mono à 22050 Hz :
//   erreur      deux notes descendantes (réponse fausse) ;
//   juste       deux notes montantes, brèves (réponse juste) ;
//   incomprise  deux brefs appels sur la même note (réponse non comprise).
// Usage : generer_son <fichier.wav> [erreur|juste|incomprise]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
void ecrire32(std::FILE* f, uint32_t v) {
  unsigned char o[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(o, 1, 4, f);
}
void ecrire16(std::FILE* f, uint16_t v) {
  unsigned char o[2] = {uint8_t(v), uint8_t(v >> 8)};
  std::fwrite(o, 1, 2, f);
}

// Une note : fréquence (0 : silence) et durée en centièmes de seconde.
struct Tnote {
  double frequence;
  int centiemes;
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* nom = argc > 2 ? argv[2] : "erreur";
  std::vector<Tnote> notes;
  if (std::strcmp(nom, "erreur") == 0)
    notes = {{440.0, 16}, {311.1, 16}};
  else if (std::strcmp(nom, "juste") == 0)
    notes = {{659.3, 9}, {880.0, 14}};
  else if (std::strcmp(nom, "incomprise") == 0)
    notes = {{523.3, 8}, {0, 5}, {523.3, 8}};
  else
    return 2;
  const int frequence = 22050;
  std::vector<int16_t> echantillons;
  for (const Tnote& note : notes) {
    const int n = frequence * note.centiemes / 100;
    for (int i = 0; i < n; ++i) {
      double t = double(i) / frequence;
      // enveloppe courte pour éviter les claquements
      double env = std::min(1.0, std::min(i, n - i) / 400.0);
      double f = note.frequence;
      double v = f > 0 ? std::sin(2 * M_PI * f * t) + 0.3 * std::sin(6 * M_PI * f * t) : 0.0;
      echantillons.push_back(int16_t(v * env * 9000));
    }
  }
  std::FILE* sortie = std::fopen(argv[1], "wb");
  if (!sortie) return 1;
  const uint32_t octets = uint32_t(echantillons.size() * 2);
  std::fwrite("RIFF", 1, 4, sortie);
  ecrire32(sortie, 36 + octets);
  std::fwrite("WAVEfmt ", 1, 8, sortie);
  ecrire32(sortie, 16);
  ecrire16(sortie, 1);
  ecrire16(sortie, 1);
  ecrire32(sortie, frequence);
  ecrire32(sortie, frequence * 2);
  ecrire16(sortie, 2);
  ecrire16(sortie, 16);
  std::fwrite("data", 1, 4, sortie);
  ecrire32(sortie, octets);
  for (int16_t e : echantillons) ecrire16(sortie, uint16_t(e));
  return std::fclose(sortie) == 0 ? 0 : 1;
}
