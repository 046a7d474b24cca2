// Dessine, une fois à la fabrication, les images intégrées de l'écran
// d'accueil avec le code même du programme, et écrit :
//   - leurs pixels à la suite (0xFFRRGGBB, rang après rang) dans <fichier.bin> ;
//   - <source.cpp>, qui les met dans le programme et les pose au démarrage.
// Usage : generer_images <source.cpp> <fichier.bin> nom...
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/image.h"
#include "platform/images_integrees.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage : generer_images <source.cpp> <fichier.bin> nom...\n");
    return 2;
  }
  const std::string source = argv[1], binaire = argv[2];
  std::vector<std::string> noms(argv + 3, argv + argc);
  int argcQt = 1;
  Tapplication application(argcQt, argv);
  std::FILE* pixels = std::fopen(binaire.c_str(), "wb");
  if (!pixels) return 1;
  std::string table;
  long long rang = 0;
  for (const std::string& nom : noms) {
    const Timage image = ImageIntegreeDessinee(nom);
    if (image.Vide()) {
      std::fprintf(stderr, "generer_images : image inconnue « %s »\n", nom.c_str());
      return 1;
    }
    for (int y = 0; y < image.Hauteur(); ++y)
      for (int x = 0; x < image.Largeur(); ++x) {
        const TCouleur c = image.Pixel(x, y);
        const std::uint32_t p = 0xFF000000u | std::uint32_t(RougeDe(c)) << 16 | std::uint32_t(VertDe(c)) << 8 |
                                std::uint32_t(BleuDe(c));
        std::fwrite(&p, 4, 1, pixels);
      }
    table += "    {\"" + nom + "\", " + std::to_string(image.Largeur()) + ", " + std::to_string(image.Hauteur()) +
             ", poste5_pixels_prets + " + std::to_string(rang) + "},\n";
    rang += (long long)image.Largeur() * image.Hauteur();
  }
  if (std::fclose(pixels) != 0) return 1;
  std::FILE* f = std::fopen(source.c_str(), "w");
  if (!f) return 1;
  std::fprintf(f,
               "// Fabriqué par generer_images : ne pas modifier.\n"
               "#include <cstdint>\n\n"
               "#include \"main_window/images_pretes.h\"\n"
               "#include \"platform/images_integrees.h\"\n\n"
               "asm(\".section .rodata\\n.balign 16\\n.globl poste5_pixels_prets\\n.hidden poste5_pixels_prets\\n"
               "poste5_pixels_prets:\\n.incbin \\\"%s\\\"\\n.previous\\n\");\n"
               "extern \"C\" const std::uint32_t poste5_pixels_prets[];\n\n"
               "namespace {\nconst TimagePrete images[] = {\n%s};\n}  // namespace\n\n"
               "void ReprendreImagesPretes() { PoserImagesPretes(images, %zu); }\n",
               binaire.c_str(), table.c_str(), noms.size());
  return std::fclose(f) == 0 ? 0 : 1;
}
